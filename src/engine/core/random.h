#pragma once

#include <cstdint>

namespace Engine {

// A small seeded generator that gives the same numbers on every machine.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : state(seed) {}

    // min <= result < max; min when the range is empty.
    int Range(int min, int max);
    // min <= result <= max.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // 0 to 1, both included.
    float Value();
    uint64_t Next();

private:
    uint64_t state;
};

namespace Random {

void Seed(uint64_t seed);
// The stream of the game's rules.
RandomStream& Rules();
// The stream of whatever is only seen or heard, so that it never shifts the rules' draws.
RandomStream& Effects();

inline int Range(int min, int max) { return Rules().Range(min, max); }
inline float Range(float min, float max) { return Rules().Range(min, max); }
inline float Value() { return Rules().Value(); }

}  // namespace Random
}  // namespace Engine
