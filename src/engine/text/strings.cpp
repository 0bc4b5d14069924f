/*
 * Text helpers that follow fixed rules, so no locale changes their results. Lower case and
 * case-blind comparison touch ASCII letters only, while capitals are made by decoding a UTF-8
 * character, mapping it and encoding it again. Type names are made readable through the C++ ABI.
 */
#include "engine/text/strings.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace Engine {
namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

char32_t Capital(char32_t c) {
    const auto isIn = [c](char32_t first, char32_t last) { return c >= first && c <= last; };
    // These small letters lie 0x20 above their capitals, as 0xE9 does above 0xC9. 0xF7 is the
    // division sign, in the midst of the letters.
    if (isIn(U'a', U'z') || (isIn(0xE0, 0xFE) && c != 0xF7) || isIn(0x430, 0x44F)) return c - 0x20;
    // The capital of this letter lies outside Latin-1.
    if (c == 0xFF) return 0x178;
    if (isIn(0x450, 0x45F)) return c - 0x50;
    // Latin Extended-A pairs each capital with the small letter after it, in two runs that start on each parity.
    if ((isIn(0x100, 0x137) || isIn(0x14A, 0x177)) && c % 2 == 1) return c - 1;
    // Here the small letters are even: 0x13A becomes 0x139. 0x138 and 0x149 fall between the runs
    // and stay as they are.
    if ((isIn(0x139, 0x148) || isIn(0x179, 0x17E)) && c % 2 == 0) return c - 1;
    return c;
}

// The lead byte's high bits give the length, and each following byte carries six bits: 0x401
// becomes 0xD0 0x81.
void AppendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

// The result is a view into the same characters, so it must not outlive them.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view{} : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::string ToCapitals(std::string_view text) {
    std::string capitals;
    capitals.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if ((lead >= 0x80 && lead < 0xC0) || at + length > text.size()) {  // Not a whole character: kept as it is.
            capitals += text[at++];
            continue;
        }
        // The shift leaves just the lead byte's payload: 0x1F for two bytes, 0x0F for three, 0x07
        // for four.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        AppendUtf8(capitals, Capital(c));
        at += length;
    }
    return capitals;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // Cutting the text after each match keeps inserted text from being searched again, so
    // replacing "a" by "aa" ends. An empty search text would match forever, hence the check.
    for (size_t at = 0; !what.empty() && (at = text.find(what)) != text.npos; text.remove_prefix(at + what.size()))
        result.append(text.substr(0, at)).append(with);
    return result.append(text);
}

// Counts the bytes that start a character, skipping continuation bytes (10xxxxxx). A combining
// mark counts separately.
int CharacterCount(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, so free must release it. On failure it is null
    // and the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // Searches back from the first bracket, so scopes in template arguments are ignored:
    // "A::B<C::D>" gives "B<C::D>". Starting at 1 passes over the bracket of a leading "(anonymous
    // namespace)".
    const size_t scope = name.rfind("::", name.find_first_of("<(", 1));
    return std::string(scope == name.npos ? name : name.substr(scope + 2));
}

}  // namespace Engine
