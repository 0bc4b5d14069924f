/*
 * Holds the easing curves as plain functions of progress, which runs from 0 to 1, and looks them
 * up by type. Only one direction of each family is written out; templates derive the others by
 * mirroring it or joining two halves. The bounce is written as an "out", so its "in" is the
 * mirrored one.
 */
#include "framework/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace PellixQuenby {
namespace {

using Curve = Ease::EaseFunction;
constexpr float kPi = std::numbers::pi_v<float>;
// Three and a quarter turns, so that the sine is 1 at the end and the curve lands on 1.
constexpr float kElasticRadians = 13 * kPi / 2;

float Linear(float p) { return p; }
float Quad(float p) { return p * p; }
float Cubic(float p) { return p * p * p; }
float Quart(float p) { return p * p * p * p; }
float Quint(float p) { return p * p * p * p * p; }
float Sine(float p) { return std::sin((p - 1) * kPi / 2) + 1; }
float Circ(float p) { return 1 - std::sqrt(1 - p * p); }
// The power alone would start at 2^-10, not at 0.
float Expo(float p) { return p == 0 ? 0 : std::exp2(10 * (p - 1)); }
float Elastic(float p) { return std::sin(kElasticRadians * p) * std::exp2(10 * (p - 1)); }
float Back(float p) { return p * p * p - p * std::sin(p * kPi); }

float BounceOut(float p) {
    if (p < 4.0f / 11) return 121 * p * p / 16;
    if (p < 8.0f / 11) return 9.075f * p * p - 9.9f * p + 3.4f;
    if (p < 0.9f) return 12.066482f * p * p - 19.635458f * p + 8.898061f;
    return 10.8f * p * p - 20.52f * p + 10.72f;
}

// A curve run from its end, which turns an "in" into an "out" and the other way round.
template <Curve curve>
float Mirrored(float p) {
    return 1 - curve(1 - p);
}

template <Curve in>
float InOut(float p) {
    // For Quad, 0.25 gives 0.5 * 0.25 = 0.125, and 0.75 gives 1 - 0.125 = 0.875.
    return p < 0.5f ? 0.5f * in(2 * p) : 1 - 0.5f * in(2 - 2 * p);
}

// clang-format off
constexpr std::array<Curve, 31> kCurves{
    Linear,
    Quad, Mirrored<Quad>, InOut<Quad>,
    Cubic, Mirrored<Cubic>, InOut<Cubic>,
    Quart, Mirrored<Quart>, InOut<Quart>,
    Quint, Mirrored<Quint>, InOut<Quint>,
    Sine, Mirrored<Sine>, InOut<Sine>,
    Circ, Mirrored<Circ>, InOut<Circ>,
    Expo, Mirrored<Expo>, InOut<Expo>,
    Elastic, Mirrored<Elastic>, InOut<Elastic>,
    Back, Mirrored<Back>, InOut<Back>,
    Mirrored<BounceOut>, BounceOut, InOut<Mirrored<BounceOut>>,
};
// clang-format on

}  // namespace

Ease::EaseFunction Ease::GetFunction(Type type) {
    // The value is the index, so the table must keep the order of the enum.
    const auto index = static_cast<size_t>(type);
    return index < kCurves.size() ? kCurves[index] : Linear;
}

}  // namespace PellixQuenby
