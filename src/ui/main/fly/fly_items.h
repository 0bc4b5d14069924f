#pragma once

#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/sprites/sprite.h"
#include "ui/main/fly/fly_item_manager.h"

namespace Pellix {

// Something pooled that scatters from its source, homes in on a target, shrinks and switches itself off.
class Flier : public UiComponent {
protected:
    void Fly(Vec2 source, Vec2 target, Callback<> onFlyDone);

private:
    float outRadius = 120, outTimer = 0.3f, flyTimer = 0.5f;
    FIELDS(outRadius, outTimer, flyTimer);
};

// One note, gem, key or star.
class PellixFlyItem : public Flier {
public:
    void Init(FlyItemType type, Vec2 source, Vec2 target, Callback<> onFlyDone);

private:
    Sprite SpriteOf(FlyItemType type) const;

    Ref<Image> itemImage;
    Sprite starSprite, cashSprite, diamondSprite, keyNormalSprite, keyRareSprite, keyEpicSprite;
    FIELDS(itemImage, starSprite, cashSprite, diamondSprite, keyNormalSprite, keyRareSprite, keyEpicSprite);
};

// An emitter that leaves a trail on its way.
class PellixFlyItemParticle : public Flier {
public:
    void Init(Vec2 source, Vec2 target, Callback<> onFlyDone);
};

// An emitter that stays where it is, while its particles are drawn to a target.
class PellixFlyItemParticleImage : public UiComponent {
public:
    void Init(Vec3 targetWorldPosition, float countRatio, Callback<> onStop, Callback<> onFirstParticleFinish);

private:
    void OnCreate() override;

    Ref<UiParticles> mainParticleImage;
    Ref<RectTransform> targetPoint;
    FIELDS(mainParticleImage, targetPoint);
    float defaultRate = 0;
};

}  // namespace Pellix
