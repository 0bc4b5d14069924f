/*
 * Changes a mesh's own material at run time, through two independent components. One copies its
 * colour fields to the material when they change. The other runs a routine that picks a sheet with
 * AnimationsNext, plays it cell by cell in AnimationPlay, then picks again.
 */
#include "presentation/effects/material_utils.h"

#include "engine/animation/animated_property.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"

namespace Pellix {
namespace {

template <Color PellixUtilsMaterialInstance::* Field>
AnimatedProperty::Binding BindColor(GameObject& object) {
    auto* instance = object.Query<PellixUtilsMaterialInstance>();
    if (!instance) return {};
    return {[instance](Vec4 value) { instance->*Field = {value.r, value.g, value.b, value.a}; },
            (instance->*Field).ToVec4()};
}

const AnimatedProperty mainColor("MainColor", &BindColor<&PellixUtilsMaterialInstance::MainColor>);
const AnimatedProperty emissionColor("EmissionColor", &BindColor<&PellixUtilsMaterialInstance::EmissionColor>);

}  // namespace

REGISTER_COMPONENT(PellixUtilsMaterialInstance);
REGISTER_COMPONENT(PellixUtilsAnimatedTexture);

void PellixUtilsMaterialInstance::OnStart() {
    mat = GetComponent<MeshRenderer>()->OwnMaterial();
    // Taking the fields as already applied leaves the material's colours alone until a field
    // changes: a red material stays red under a white MainColor.
    oldMain = MainColor;
    oldEmission = EmissionColor;
}

void PellixUtilsMaterialInstance::OnUpdate() {
    if (MainColor != oldMain) mat->color = oldMain = MainColor;
    if (EmissionColor != oldEmission) mat->emissionColor = oldEmission = EmissionColor;
}

void PellixUtilsAnimatedTexture::OnStart() {
    if (PlayOnStart) AnimationsStart();
}

void PellixUtilsAnimatedTexture::AnimationsStart() {
    if (Animations.empty()) return;
    mat = GetComponent<MeshRenderer>()->OwnMaterial();
    // One before the first, so that AnimationsNext lands on 0 in the orders that count.
    animID = -1;
    pong = false;
    StopAllRoutines();
    StartRoutine(PlayAll());
}

void PellixUtilsAnimatedTexture::AnimationsNext() {
    const int count = Count(Animations);
    const int next = animID + (pong ? -1 : 1);
    // Ping-pong turns round by staying put for one pick, so the end sheets play twice: three
    // sheets go 0, 1, 2, 2, 1, 0, 0, 1.
    if (AnimationsOrder == TOrder::Random)
        animID = Random::Effects().Range(0, count);
    else if (AnimationsOrder == TOrder::Order)
        animID = next % count;
    else if (next >= 0 && next < count)
        animID = next;
    else
        pong = !pong;
}

Routine PellixUtilsAnimatedTexture::PlayAll() {
    while (true) {
        AnimationsNext();
        const TAnimation& anim = Animations[animID];
        // One unplayable sheet ends the whole run. Without this, a sheet with no plays could loop
        // forever without a wait, and zero tiles would divide by zero.
        if (!anim.AnimTexture || anim.FPS <= 0 || std::min({anim.PlayCount, anim.XTiles, anim.YTiles}) < 1) co_return;
        co_await AnimationPlay(anim);
    }
}

Routine PellixUtilsAnimatedTexture::AnimationPlay(TAnimation anim) {
    (Map == TMap::Main ? mat->texture : mat->emissionMap) = anim.AnimTexture;
    const Vec2i tiles(anim.XTiles, anim.YTiles);
    const int frames = tiles.x * tiles.y;
    // Rows run down from the highest index. On a 4 by 2 sheet, frame 5 is cell (1, 0), giving
    // scale (1/4, 1/2) and offset (1/4, 0). Random order moves on from the last cell, so the cell
    // outlives each step.
    Vec2i cell(0, tiles.y - 1);
    for (int shown = 0; shown < anim.PlayCount * frames; ++shown) {
        // Every second pass runs backward: four frames played twice go 0, 1, 2, 3, 3, 2, 1, 0.
        const bool isBackward = anim.FramesOrder == TOrder::PingPong && shown / frames % 2 == 1;
        const int frame = isBackward ? frames - 1 - shown % frames : shown % frames;
        if (anim.FramesOrder == TOrder::Random)
            cell = (cell + Vec2i{Random::Effects().Range(0, tiles.x - 1), Random::Effects().Range(0, tiles.y - 1)}) %
                   tiles;
        else
            cell = {frame % tiles.x, tiles.y - 1 - frame / tiles.x};
        (Map == TMap::Main ? mat->textureScaleOffset : mat->emissionScaleOffset) =
            Vec4(1, 1, cell) / Vec4(tiles, tiles);
        co_await Seconds(1 / anim.FPS);
    }
}

}  // namespace Pellix
