/*
 * Expands a short JSON description into one number per level or entry, and rounds numbers to
 * significant digits.
 */
#include "content/tables/curves.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/text/json_fields.h"

namespace Content {
namespace {

using namespace Engine;

struct Curve {
    double from = 0, to = 0;
    std::string grow = "straight";
    int count = 0;
    FIELDS(from, to, grow, count);

    // Here t runs from 0 to 1. From 10 to 90 in three steps, straight gives 10, 50, 90 and
    // geometric 10, 30, 90.
    double At(double t) const {
        if (grow == "straight") return from + (to - from) * t;
        if (grow == "geometric" && from > 0 && to > 0) return from * std::pow(to / from, t);
        throw JsonError("a curve grows \"straight\", or \"geometric\" between positive numbers");
    }
};

}  // namespace

std::vector<double> Series(const Json& source, int count) {
    if (source.IsNumber()) return std::vector<double>(count, source.AsDouble());
    if (source.IsArray()) {
        if (Count(source.AsArray()) != count) throw JsonError(fmt::format("{} needs {} entries", source.Dump(), count));
        return FromJson<std::vector<double>>(source);
    }
    const Curve curve = FromJson<Curve>(source, JsonRules::Strict);
    std::vector<double> numbers;
    // The divisor is at least 1, so a single entry is the curve's start. Nine digits drop the
    // noise of the arithmetic.
    for (int i = 0; i < count; ++i) numbers.push_back(Tidy(curve.At(i / std::max(count - 1.0, 1.0)), 9));
    return numbers;
}

// Goes through text: 1234 to two digits is "1.2e+03", so 1200.
double Tidy(double number, int digits) { return std::stod(fmt::format("{:.{}g}", number, digits)); }

}  // namespace Content
