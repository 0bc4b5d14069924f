#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/named_enum.h"

namespace Engine {

// Turns an attribute's text into a value, or throws std::invalid_argument. To make a type of your own usable as a
// field, declare `void Parse(std::string_view, YourType&)` beside it.
void Parse(std::string_view text, bool& value);
void Parse(std::string_view text, int& value);
void Parse(std::string_view text, int64_t& value);
void Parse(std::string_view text, float& value);
void Parse(std::string_view text, double& value);
void Parse(std::string_view text, std::string& value);
// Components are separated by spaces, and a single number stands for all of them.
void Parse(std::string_view text, Vec2& value);
void Parse(std::string_view text, Vec3& value);
void Parse(std::string_view text, Vec4& value);
void Parse(std::string_view text, Vec2i& value);
void Parse(std::string_view text, Vec3i& value);
// "#rgb", "#rrggbb" or "#rrggbbaa".
void Parse(std::string_view text, Color& value);

int ParseEnumerator(std::string_view text, std::span<const Enumerator> enumerators);

// By name, in either case, or by number.
template <NamedEnum E>
void Parse(std::string_view text, E& value) {
    value = static_cast<E>(ParseEnumerator(text, Enumerators<E>()));
}

template <class T>
concept Parsable = requires(std::string_view text, T& value) { Parse(text, value); };

// Items are separated by commas.
template <Parsable T>
void Parse(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (const std::string_view item : SplitList(text)) {
        T value{};
        Parse(item, value);
        values.push_back(std::move(value));
    }
}

template <Parsable T>
void Parse(std::string_view text, std::optional<T>& value) {
    Parse(text, value.emplace());
}

template <class T>
T ParseAs(std::string_view text) {
    T value{};
    Parse(text, value);
    return value;
}

}  // namespace Engine
