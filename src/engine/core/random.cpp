/*
 * Advances a 64-bit state by a fixed step and mixes its bits into each draw, from which the
 * integer and fractional draws are cut. One seed feeds two separate streams.
 */
#include "engine/core/random.h"

namespace Engine {

// SplitMix64.
uint64_t RandomStream::Next() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // The width is taken in 64 bits, as it can exceed an int: kIntMin to kIntMax is 4294967295.
    const auto span = static_cast<uint64_t>(int64_t{max} - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float RandomStream::Value() {
    // A draw of 16777215 gives exactly 1.
    constexpr uint64_t kLargest = (1 << 24) - 1;  // all that a float holds exactly
    return static_cast<float>(Next() & kLargest) / kLargest;
}

namespace Random {
namespace {

// Until Seed is called, both start from the default seed and give equal numbers.
RandomStream rules, effects;

}  // namespace

void Seed(uint64_t seed) {
    RandomStream seeds(seed);
    rules = RandomStream(seeds.Next());
    effects = RandomStream(seeds.Next());
}

RandomStream& Rules() { return rules; }
RandomStream& Effects() { return effects; }

}  // namespace Random
}  // namespace Engine
