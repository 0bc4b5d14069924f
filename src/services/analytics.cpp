/*
 * Writes event properties as compact JSON text, choosing the form by the type each value holds.
 */
#include "services/analytics.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

namespace Services {
namespace {

std::string ValueJson(const std::string& text) {
    // Quotes and escapes the text. Invalid UTF-8 is replaced, where the default handler would
    // throw.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

template <class Number>
    requires std::is_arithmetic_v<Number>
std::string ValueJson(Number number) {
    // JSON has no NaN or infinity, so these become null. A bool prints as true or false.
    return std::isfinite(static_cast<double>(number)) ? fmt::to_string(number) : "null";
}

}  // namespace

std::string ToJson(const PropertyValue& value) {
    return std::visit([](const auto& held) { return ValueJson(held); }, value);
}

// Keeps the given order and repeats duplicate keys. An empty list gives {}, and a=1, b=true gives
// {"a":1,"b":true}.
std::string ToJson(const Properties& properties) {
    std::string members;
    for (const auto& [key, value] : properties)
        members += (members.empty() ? "" : ",") + ValueJson(key) + ':' + ToJson(value);
    return '{' + members + '}';
}

}  // namespace Services
