#include "engine/ui/type/utf8.h"

#include <bit>

namespace Engine::Utf8 {

char32_t Take(std::string_view& text) {
    constexpr char32_t kReplacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code <= 0x10FFFF ? code : kReplacement;
}

void Append(std::string& text, char32_t character) {
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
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
    return text.substr(0, text.size() - rest.size());
}

}  // namespace Engine::Utf8
