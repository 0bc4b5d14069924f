/*
 * Holds the parts of JsonReader that need no templates: joining the path for error messages,
 * converting numbers and vectors, and looking up members by the chosen rules. What does not fit is
 * reported by throwing, and FromJson adds the path to the message.
 */
#include "engine/text/json_fields.h"

#include <algorithm>
#include <limits>

namespace Engine {

std::string JsonReader::Path() const {
    std::string text;
    for (const std::string_view name : path) text.append("/").append(name);
    return text.empty() ? "/" : text;
}

void JsonReader::ReadScalar(const Json& json, double& value) {
    // Other writers spell out what JSON has no number for. One such figure is no reason to refuse a whole document.
    const bool isSpeltOut = json == "NaN" || json == "Infinity" || json == "-Infinity";
    value = json.IsString() && isSpeltOut ? 0 : json.AsDouble();
}

void JsonReader::ReadScalar(const Json& json, float& value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    double wide = 0;
    ReadScalar(json, wide);
    // FLT_MAX is written as 3.4028235e+38, which as a double lies slightly above FLT_MAX, so even
    // a float's own output can need the clamp.
    value = static_cast<float>(std::clamp(wide, -kLargest, kLargest));
}

void JsonReader::ReadVector(const Json& json, float* axes, int count) {
    // Only a list must have the exact count; an axis missing from an object keeps its value.
    if (!json.IsObject() && Count(json.AsArray()) != count)
        throw JsonError("expected " + std::to_string(count) + " numbers");
    for (int i = 0; i < count; ++i)
        if (const Json* axis = json.IsObject() ? json.Find(JsonKinds::kAxes[i]) : &json.AsArray()[i])
            ReadScalar(*axis, axes[i]);
}

void JsonReader::RejectUnknown(const Json& json, std::span<const std::string_view> known) {
    for (const auto& [name, member] : json.AsObject())
        if (std::ranges::find(known, name) == known.end()) throw JsonError("unknown name \"" + name + "\"");
}

const Json* JsonReader::FindMember(const Json& json, std::string_view name) const {
    // Find returns null for a non-object too, which would pass for a missing member.
    if (!json.IsObject()) throw JsonError("expected an object");
    return rules == JsonRules::IgnoringCase ? json.FindIgnoringCase(name) : json.Find(name);
}

}  // namespace Engine
