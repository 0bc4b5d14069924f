/*
 * Reads and writes UTF-8 one character at a time. Take removes a character from the front of a
 * view and is the only decoder; counting, cutting and filtering all step through it and so agree
 * on where characters end. Malformed input yields U+FFFD instead of an error.
 */
#include "engine/ui/type/utf8.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Engine::Utf8 {

// The text must not be empty. At least one byte is removed, so loops that run until it is empty do
// end.
char32_t Take(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the sequence length; a single one marks a stray continuation byte. E3
    // 81 82 has three, keeps 3 from the lead and builds 0xC1, then 0x3042.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code <= 0x10FFFF ? code : kReplacement;
}

void Append(std::string& text, char32_t character) {
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    // The cast keeps the low byte: for two trailing bytes 0xFF80 becomes 0x3FE0, so the marker is
    // 0xE0.
    const char32_t marker = trailing > 0 ? 0xFF80 >> trailing : 0;
    text += static_cast<char>(marker | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

int Length(std::string_view text) {
    int count = 0;
    for (; !text.empty(); ++count) Take(text);
    return count;
}

std::string_view Prefix(std::string_view text, int count) {
    std::string_view rest = text;
    for (; count > 0 && !rest.empty(); --count) Take(rest);
    // The result is a view into the caller's text and ends between characters.
    return text.substr(0, text.size() - rest.size());
}

bool IsControlOrFormat(char32_t character) {
    // Newlines and tabs count as controls too.
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return true;
    // The format characters of Unicode, with the line and paragraph separators and the tag characters.
    constexpr std::pair<char32_t, char32_t> kInvisible[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
        {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x2028, 0x202E},
        {0x2060, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
        {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE007F},
    };
    return std::ranges::any_of(
        kInvisible, [character](auto range) { return character >= range.first && character <= range.second; });
}

std::string WithoutControls(std::string_view text) {
    std::string kept;
    while (!text.empty())
        if (const char32_t character = Take(text); !IsControlOrFormat(character)) Append(kept, character);
    return kept;
}

}  // namespace Engine::Utf8
