#pragma once

#include <optional>
#include <ranges>
#include <span>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

// Draws from the rules' random stream. Here every range includes both of its ends.
class RandomUtil {
public:
    static float RandomUniform() { return Random::Value(); }
    static float RandomFloat(float min, float max) { return Random::Range(min, max); }
    static int RandomInt(int min, int max);
    // A normal distribution, clamped to 0..1.
    static float RandomBoxMuller(float mu, float sigma);

    // Picks from (key, weight) pairs. Without any weight it gives the key type's default.
    template <class Weights>
    static auto RandomRate(const Weights& weights) {
        int total = 0;
        for (const auto& [key, weight] : weights) total += weight;
        int draw = DrawUpTo(total);
        for (const auto& [key, weight] : weights)
            if ((draw -= weight) <= 0) return key;
        return std::remove_cvref_t<decltype(weights.begin()->first)>{};
    }

private:
    static int DrawUpTo(int total);
};

class ListExtensions {
public:
    // Throws std::out_of_range for an empty list.
    template <class List>
    static const auto& GetRandomItem(const List& list) {
        return list[RandomIndex(Count(list))];
    }

    // One of the accepted items, each as likely as the others; an empty value when there is none.
    template <class List, class Predicate>
    static auto GetRandomItem(const List& list, Predicate accepts) {
        std::ranges::range_value_t<List> kept{};
        int accepted = 0;
        for (const auto& item : list)
            if (accepts(item) && Random::Range(0, ++accepted) == 0) kept = item;
        return kept;
    }

    template <class List>
    static bool IsNullOrEmpty(const std::optional<List>& list) {
        return !list || list->empty();
    }

    template <class List>
    static void Shuffle(List& list) {
        for (int n = Count(list); n > 1; --n) std::ranges::swap(list[Random::Range(0, n)], list[n - 1]);
    }

    // An index into the list, drawn by weight.
    template <class List>
    static int WeightedRandom(const List& list, std::span<const int> weights) {
        return WeightedIndex(Count(list), weights);
    }

private:
    static int RandomIndex(int count);
    static int WeightedIndex(int count, std::span<const int> weights);
};

}  // namespace PellixQuenby
