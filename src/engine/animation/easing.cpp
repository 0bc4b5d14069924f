/*
 * Bends linear progress into a curve. Each shape is written once in its In form, and Out and InOut
 * derive the others by mirroring it. Eased settles both ends before it picks a curve, so results
 * there are exactly 0 and 1 whatever the rounding.
 */
#include "engine/animation/easing.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using Curve = float(float);
constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }

float Back(float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // Runs below 0 first: at 0.5 it gives 0.25 * (0.5 - 0.85), about -0.09, so OutBack passes 1
    // and gives about 1.09 there.
    return t * t * (t + kTenPercentOvershoot * (t - 1));
}

float Elastic(float t) { return t * std::exp2(8 * (t - 1)) * std::cos(6 * kPi * (1 - t)); }
// The absolute value keeps it from going below 0, so OutBounce touches 1 at 1/7, 3/7 and 5/7
// without passing it.
float Bounce(float t) { return t * t * std::abs(std::cos(3.5f * kPi * (1 - t))); }

float Out(Curve in, float t) { return 1 - in(1 - t); }
// Each half is the curve at half size: Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Easing easing, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::Step: return 0;
        case Easing::InSine: return Sine(t);
        case Easing::OutSine: return Out(Sine, t);
        case Easing::InOutSine: return InOut(Sine, t);
        case Easing::InQuad: return Quad(t);
        case Easing::Unset:
        case Easing::OutQuad: return Out(Quad, t);
        case Easing::InOutQuad: return InOut(Quad, t);
        case Easing::InCubic: return Cubic(t);
        case Easing::OutCubic: return Out(Cubic, t);
        case Easing::InOutCubic: return InOut(Cubic, t);
        case Easing::InQuart: return Quart(t);
        case Easing::OutQuart: return Out(Quart, t);
        case Easing::InOutQuart: return InOut(Quart, t);
        case Easing::InBack: return Back(t);
        case Easing::OutBack: return Out(Back, t);
        case Easing::OutElastic: return Out(Elastic, t);
        case Easing::OutBounce: return Out(Bounce, t);
    }
    return t;
}

}  // namespace Engine
