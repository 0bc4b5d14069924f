/*
 * Fills the numbered holes of a pattern, such as {0} or {1:N2}, with arguments formatted by type.
 * FormatList walks the pattern, Fill picks the argument and its specifier, and FormatValue turns
 * numbers into Digits. Rounding and grouping then work on decimal characters, not on binary
 * values. A hole without a matching argument, an unclosed brace or an unknown number format throws
 * FormatError.
 */
#include "engine/text/format.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/text/strings.h"

namespace Engine {
namespace {

// A number as its decimal digits, where rounding is exact.
struct Digits {
    bool isNegative = false;
    std::string whole, fraction;

    explicit Digits(Decimal number) : isNegative(number.units < 0) {
        const auto units = static_cast<uint64_t>(number.units);
        // Negating as unsigned also works for the lowest value. The padding leaves at least one
        // digit before the point: 5 units with 2 places become "005", then "0" and "05".
        whole = fmt::format("{:0{}}", isNegative ? 0 - units : units, number.places + 1);
        MoveToFraction(number.places);
    }

    explicit Digits(std::floating_point auto number) : isNegative(number < 0) {
        char buffer[400];
        // Without a precision, to_chars gives the shortest digits that read back as the same
        // number. So 1.005 rounds to 1.01 at two places, though its binary value lies slightly
        // below.
        whole.assign(buffer, std::to_chars(buffer, std::end(buffer), std::abs(number), std::chars_format::fixed).ptr);
        if (const size_t point = whole.find('.'); point != whole.npos) {
            fraction = whole.substr(point + 1);
            whole.resize(point);
        }
    }

    void MoveToFraction(size_t places) {
        fraction = whole.substr(whole.size() - places);
        whole.resize(whole.size() - places);
    }

    // Joins both parts so that a carry can run across the point. With 9.996 at two places, "999"
    // turns into "000", the leftover carry makes "1000", and the split gives 10.00.
    void Round(size_t places) {
        bool carry = fraction.size() > places && fraction[places] >= '5';
        fraction.resize(places, '0');
        whole += fraction;
        for (auto digit = whole.rbegin(); carry && digit != whole.rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
        if (carry) whole.insert(0, "1");
        // What rounds to zero loses its sign: -0.004 at two places is 0.00.
        if (whole.find_first_not_of('0') == whole.npos) isNegative = false;
        MoveToFraction(places);
    }

    void GroupThousands() {
        // Goes from right to left, so the positions still to come do not shift: 1234567 becomes
        // 1234,567 and then 1,234,567.
        for (size_t at = whole.size(); at > 3;) whole.insert(at -= 3, ",");
    }

    std::string Text() const { return (isNegative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction); }
};

std::string FormatDigits(Digits digits, std::string_view specifier) {
    if (specifier.empty()) return digits.Text();
    const char kind = specifier[0];
    const std::optional<size_t> count = ToNumber<size_t>(specifier.substr(1));
    if (kind == 'X') return fmt::format("{:0{}X}", std::stoull(digits.whole), count.value_or(1));
    // The sign is kept apart from the digits, so zeros go between them: -5 with D3 gives -005.
    if (kind == 'D')
        digits.whole = fmt::format("{:0>{}}", digits.whole, count.value_or(1));
    else if (kind == 'N' || kind == 'F')
        digits.Round(count.value_or(2));
    else
        throw FormatError(fmt::format("unknown number format \"{}\"", specifier));
    if (kind == 'N') digits.GroupThousands();
    return digits.Text();
}

std::string FormatValue(const std::string& text, std::string_view) { return text; }
std::string FormatValue(Decimal number, std::string_view specifier) { return FormatDigits(Digits(number), specifier); }
std::string FormatValue(std::floating_point auto number, std::string_view specifier) {
    // These have no decimal digits, so they must be caught before Digits is built.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";
    return FormatDigits(Digits(number), specifier);
}

// `hole` is what stands between the braces.
std::string Fill(std::string_view hole, std::span<const FormatArg> arguments) {
    const size_t colon = hole.find(':');
    const std::optional<size_t> index = ToNumber<size_t>(hole.substr(0, colon));
    if (!index || *index >= arguments.size()) throw FormatError(fmt::format("no argument for {{{}}}", hole));
    return arguments[*index].ToString(colon == hole.npos ? "" : hole.substr(colon + 1));
}

}  // namespace

std::string FormatArg::ToString(std::string_view specifier) const {
    return std::visit([specifier](const auto& held) { return FormatValue(held, specifier); }, value);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> arguments) {
    std::string text;
    for (size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // Copies one brace and steps over it; the loop's own step passes the second.
            text += pattern[at++];
        } else if (rest[0] == '{') {
            const size_t close = rest.find('}');
            if (close == rest.npos) throw FormatError(fmt::format("an unclosed brace in \"{}\"", pattern));
            text += Fill(rest.substr(1, close - 1), arguments);
            // Lands on the closing brace, which the loop then steps past.
            at += close;
        } else {
            text += rest[0];
        }
    }
    return text;
}

}  // namespace Engine
