/*
 * Turns the engine's random stream into whole numbers, normal draws and list indexes, and holds
 * the guards for empty or weightless input that the header's templates rely on.
 */
#include "framework/utilities/random_util.h"

#include <numbers>
#include <numeric>

#include "engine/core/log.h"

namespace PellixQuenby {

int RandomUtil::RandomInt(int min, int max) {
    // The top end is one higher so that max gets a full share after flooring: 1 to 3 draws from 1
    // to 4. The outer min catches a draw of exactly 4.
    return std::min(FloorToInt(RandomFloat(static_cast<float>(min), static_cast<float>(max) + 1)), max);
}

float RandomUtil::RandomBoxMuller(float mu, float sigma) {
    const float radius = std::sqrt(-2 * std::log(RandomUniform()));
    const float angle = 2 * std::numbers::pi_v<float> * RandomUniform();
    return Clamp01(mu + sigma * radius * std::cos(angle));
}

int RandomUtil::DrawUpTo(int total) {
    // A total of 0 still draws 1. Weights of zero never bring that down to 0, so RandomRate runs
    // through and returns its default key.
    if (total < 1) Log::Warning(" RandomRate total = 0 !!! ");
    return RandomInt(1, std::max(total, 1));
}

int ListExtensions::RandomIndex(int count) {
    if (count == 0) throw std::out_of_range("cannot pick from an empty list");
    return Random::Range(0, count);
}

int ListExtensions::WeightedIndex(int count, std::span<const int> weights) {
    if (Count(weights) < count) {
        Log::Warning("权重个数应等于列表元素个数");
        return 0;
    }
    int draw = Random::Range(0, std::accumulate(weights.begin(), weights.begin() + count, 0));
    // Each step takes off the weight it passes. With weights 2, 0, 3 a draw of 3 becomes 1 after
    // the first, skips the zero weight and lands on index 2.
    for (int index = 0; index < count; draw -= weights[index++])
        if (weights[index] > 0 && draw < weights[index]) return index;
    return 0;
}

}  // namespace PellixQuenby
