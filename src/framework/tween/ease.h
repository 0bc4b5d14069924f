#pragma once

namespace PellixQuenby {

// The curves of the kit's tween engine.
class Ease {
public:
    // clang-format off
    enum class Type {
        Linear,
        QuadIn, QuadOut, QuadOutIn,
        CubicIn, CubicOut, CubicInOut,
        QuartIn, QuartOut, QuartInOut,
        QuintIn, QuintOut, QuintInOut,
        SineIn, SineOut, SineInOut,
        CircIn, CircOut, CircInOut,
        ExpoIn, ExpoOut, ExpoInOut,
        ElasticIn, ElasticOut, ElastinInOut,
        BackIn, BackOut, BackInOut,
        BounceIn, BounceOut, BounceInOut,
    };
    // clang-format on
    using EaseFunction = float (*)(float);

    // An unknown type gives the linear curve.
    static EaseFunction GetFunction(Type type);
};

}  // namespace PellixQuenby
