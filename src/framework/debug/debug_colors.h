#pragma once

#include "engine/core/math.h"

namespace PellixQuenby::DebugColors {

inline constexpr Engine::Color kRed{1, 0, 0};
inline constexpr Engine::Color kYellow{1, 235 / 255.0f, 4 / 255.0f};
inline constexpr Engine::Color kGreen{0, 1, 0};

// Of a tab or a filter.
constexpr Engine::Color Tint(bool isOn) { return isOn ? Engine::kWhite : Engine::Color{0.8f, 0.8f, 0.8f}; }

}  // namespace PellixQuenby::DebugColors
