#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/named_enum.h"
#include "engine/time/date_time.h"

// Formatting for what players read, the same in every locale: "," groups thousands and "." is the decimal point.
namespace Engine {

// An exact decimal: units / 10^places.
struct Decimal {
    int64_t units = 0;
    int places = 0;
};

// One argument of a composite format.
class FormatArg {
public:
    template <std::integral T>
    FormatArg(T number) : value(Decimal{static_cast<int64_t>(number)}) {}
    template <NamedEnum E>
    FormatArg(E enumerator) : value(EnumName(enumerator)) {}
    FormatArg(bool flag) : value(flag ? "True" : "False") {}
    FormatArg(Decimal number) : value(number) {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}

    // N (grouped) and F round to so many decimals, halves away from zero; D and X pad to so many digits.
    // Without a specifier a number takes its shortest form.
    std::string ToString(std::string_view specifier = {}) const;

private:
    std::variant<std::string, Decimal, float, double> value;
};

// Fills "{0}", "{1:N2}" and so on; "{{" and "}}" are braces. Throws FormatError for an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(arguments)...});
}

inline std::string ToString(const FormatArg& value, std::string_view specifier = {}) {
    return value.ToString(specifier);
}

}  // namespace Engine
