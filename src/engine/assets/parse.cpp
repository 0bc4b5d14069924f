/*
 * Converts attribute text into values and throws std::invalid_argument when it does not fit. The
 * number overloads share ParseNumber, and the vector ones split their text and send each part
 * through it. NodeReader catches just that exception type to name the attribute, so a new failure
 * here should use it too.
 */
#include "engine/assets/parse.h"

#include <fmt/format.h>

#include "engine/text/strings.h"

namespace Engine {
namespace {

template <class Number>
void ParseNumber(std::string_view text, Number& value) {
    const std::optional<Number> number = ToNumber<Number>(Trim(text));
    if (!number) throw std::invalid_argument(std::is_integral_v<Number> ? "not a whole number" : "not a number");
    // Assigned only after the check, so bad text leaves the old value in place.
    value = *number;
}

template <class Vector>
void ParseVector(std::string_view text, Vector& value) {
    const std::vector<std::string_view> parts = SplitList(text, ' ');
    if (Count(parts) != 1 && Count(parts) != Vector::length())
        throw std::invalid_argument(fmt::format("needs one number or {}", Vector::length()));
    // With one part the remainder is 0 each time, so "2" fills a Vec3 with 2, 2, 2. With a full
    // set it is simply i.
    for (int i = 0; i < Vector::length(); ++i) ParseNumber(parts[i % parts.size()], value[i]);
}

}  // namespace

void Parse(std::string_view text, bool& value) {
    if (text != "true" && text != "false") throw std::invalid_argument("neither true nor false");
    value = text == "true";
}

void Parse(std::string_view text, int& value) { ParseNumber(text, value); }
void Parse(std::string_view text, int64_t& value) { ParseNumber(text, value); }
void Parse(std::string_view text, float& value) { ParseNumber(text, value); }
void Parse(std::string_view text, double& value) { ParseNumber(text, value); }
void Parse(std::string_view text, std::string& value) { value = text; }
void Parse(std::string_view text, Vec2& value) { ParseVector(text, value); }
void Parse(std::string_view text, Vec3& value) { ParseVector(text, value); }
void Parse(std::string_view text, Vec4& value) { ParseVector(text, value); }
void Parse(std::string_view text, Vec2i& value) { ParseVector(text, value); }
void Parse(std::string_view text, Vec3i& value) { ParseVector(text, value); }

void Parse(std::string_view text, Color& value) {
    std::string digits(text.starts_with('#') ? text.substr(1) : "");
    // "#fc4" grows to ffcc44 here and to ffcc44ff, fully opaque, on the next line.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    // Text without a leading # arrives as no digits and fails on its size. The character check
    // must come before stoul, which would accept a sign or a leading space.
    if (digits.size() != 8 || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos)
        throw std::invalid_argument("not a colour such as #ffcf4d");
    const auto rgba = static_cast<uint32_t>(std::stoul(digits, nullptr, 16));
    // The lowest byte is the alpha: "#ffcf4d80" gives the colour 0xffcf4d and 128 / 255, about
    // 0.5.
    value = Color::FromRgb(rgba >> 8, static_cast<float>(rgba & 0xff) / 255);
}

int ParseEnumerator(std::string_view text, std::span<const Enumerator> enumerators) {
    // A number is returned as it is, without a look at the list.
    if (const std::optional<int> number = ToNumber<int>(text)) return *number;
    for (const Enumerator& each : enumerators)
        if (EqualsIgnoringCase(each.name, text)) return each.value;
    std::string names;
    for (const Enumerator& each : enumerators) names += fmt::format(" {}", each.name);
    throw std::invalid_argument("must be one of" + names);
}

}  // namespace Engine
