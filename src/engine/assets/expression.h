#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// The value of an attribute that is to be left off.
inline constexpr std::string_view kUnset = "unset";

// Gives a name's value, or throws std::invalid_argument.
using NameLookup = std::function<std::string(std::string_view)>;

// Replaces each ${expression} in the text by its value. Throws std::invalid_argument.
std::string Interpolate(std::string_view text, const NameLookup& lookup);
bool IsTrue(std::string_view value);

}  // namespace Engine
