#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// The game's numeric rules. Every conversion to int saturates at 32 bits and takes NaN as 0.
namespace Engine {

inline constexpr int kIntMax = std::numeric_limits<int>::max();
inline constexpr int kIntMin = std::numeric_limits<int>::min();

constexpr int TruncToInt(double value) {
    if (value != value) return 0;
    return static_cast<int>(std::clamp<double>(value, kIntMin, kIntMax));
}
// Halves go to the even neighbour.
inline int RoundToInt(double value) { return TruncToInt(std::nearbyint(value)); }
inline int FloorToInt(double value) { return TruncToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncToInt(std::ceil(value)); }
constexpr int SaturateToInt(int64_t value) { return static_cast<int>(std::clamp<int64_t>(value, kIntMin, kIntMax)); }

// NaN gives 0.
constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

// A container's size as the int that the game counts in.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(std::size(container));
}

}  // namespace Engine
