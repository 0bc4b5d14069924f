#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

std::string_view Trim(std::string_view text);
// These two know ASCII letters only.
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
// Capitals for the Latin and Cyrillic letters of the game's languages; other scripts have none.
std::string ToCapitals(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);
// In characters, not UTF-8 bytes.
int CharacterCount(std::string_view text);
std::string TypeName(const std::type_info& type);

// None unless the whole text is a number of that type.
template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    return result.ec == std::errc{} && result.ptr == end ? std::optional(number) : std::nullopt;
}

}  // namespace Engine
