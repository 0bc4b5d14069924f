#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

// Gives its mesh a material of its own, which clips recolour through the properties "MainColor" and "EmissionColor".
class PellixUtilsMaterialInstance : public Component {
public:
    Color MainColor = kWhite, EmissionColor = kBlack;

private:
    void OnStart() override;
    void OnUpdate() override;

    MaterialPtr mat;
    Color oldMain, oldEmission;

    FIELDS(MainColor, EmissionColor);
};

// Plays sprite sheets on its mesh's own material, one after another without end.
class PellixUtilsAnimatedTexture : public Component {
public:
    NESTED_ENUM(TMap, Main, Emission);
    NESTED_ENUM(TOrder, Order, PingPong, Random);

    struct TAnimation {
        TexturePtr AnimTexture;
        TOrder FramesOrder = TOrder::Order;
        int PlayCount = 1, XTiles = 1, YTiles = 1;
        float FPS = 25;
        FIELDS(AnimTexture, FramesOrder, PlayCount, XTiles, YTiles, FPS);
    };

    void AnimationsStart();

private:
    void OnStart() override;
    Routine PlayAll();
    Routine AnimationPlay(TAnimation anim);
    void AnimationsNext();

    bool PlayOnStart = true;
    TMap Map = TMap::Main;
    TOrder AnimationsOrder = TOrder::Order;
    std::vector<TAnimation> Animations;

    MaterialPtr mat;
    int animID = -1;
    bool pong = false;

    FIELDS(PlayOnStart, Map, AnimationsOrder, Animations);
};

}  // namespace Pellix
