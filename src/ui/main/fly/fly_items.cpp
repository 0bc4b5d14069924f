/*
 * Moves pooled reward visuals across the screen and reports back when one is done. Two of the
 * kinds share the tween path in Flier::Fly and differ only in what they set up around it; the
 * third stays put and has its emitter draw particles to a target point. On both paths the object
 * switches itself off before it calls back, so the callback finds it already inactive.
 */
#include "ui/main/fly/fly_items.h"

#include "engine/animation/tween.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"

namespace Pellix {

REGISTER_COMPONENT(Flier);
REGISTER_COMPONENT(PellixFlyItem);
REGISTER_COMPONENT(PellixFlyItemParticle);
REGISTER_COMPONENT(PellixFlyItemParticleImage);

void Flier::Fly(Vec2 source, Vec2 target, Callback<> onFlyDone) {
    constexpr float kShrinkSeconds = 0.1f;
    const auto moveTo = [this](Vec2 point, float seconds) {
        return Tweens::To(
            this, [this] { return GetRect().AnchoredPosition(); },
            [this](Vec2 value) { GetRect().SetAnchoredPosition(value); }, point, seconds);
    };
    GetRect().SetAnchoredPosition(source);
    // The last flight ended at scale 0, so a reused object would stay invisible without this.
    Object().SetLocalScale(Vec3(1));
    RandomStream& random = Random::Effects();
    // With the default radius of 120 the first stop falls anywhere in a 240 by 240 square centred
    // on the source.
    const Vec2 scatter{random.Range(-outRadius, outRadius), random.Range(-outRadius, outRadius)};
    Tweens::Sequence(this)
        .SetUnscaled()
        .Append(moveTo(source + scatter, outTimer))
        .Append(moveTo(target, flyTimer))
        .Append(Tweens::Scale(&Object(), 0.0f, kShrinkSeconds))
        .OnComplete([this, onFlyDone] {
            SetActive(false);
            onFlyDone();
        });
}

void PellixFlyItem::Init(FlyItemType type, Vec2 source, Vec2 target, Callback<> onFlyDone) {
    itemImage->SetSprite(SpriteOf(type));
    Fly(source, target, std::move(onFlyDone));
}

Sprite PellixFlyItem::SpriteOf(FlyItemType type) const {
    using enum FlyItemType;
    switch (type) {
        case Star: return starSprite;
        case Cash:
        case CashShop: return cashSprite;
        case Diamond:
        case DiamondShop:
        case DiamondFund: return diamondSprite;
        case KeyNormal: return keyNormalSprite;
        case KeyRare: return keyRareSprite;
        case KeySuperRare: return keyEpicSprite;
        // Other types keep the sprite already set, which on a reused object is that of its last
        // flight.
        default: return itemImage->GetSprite();
    }
}

void PellixFlyItemParticle::Init(Vec2 source, Vec2 target, Callback<> onFlyDone) {
    Fly(source, target, std::move(onFlyDone));
    GetComponent<UiParticles>()->Play();
}

// Init overwrites the emitter's rate, so the starting one is kept here. Scaling the current rate
// instead would compound: two runs at 0.5 would leave a quarter.
void PellixFlyItemParticleImage::OnCreate() { defaultRate = mainParticleImage->Rate(); }

void PellixFlyItemParticleImage::Init(Vec3 targetWorldPosition, float countRatio, Callback<> onStop,
                                      Callback<> onFirstParticleFinish) {
    targetPoint->SetWorldPosition(targetWorldPosition);
    mainParticleImage->onFirstParticleFinish.Set(std::move(onFirstParticleFinish));
    mainParticleImage->onStop.Set({this, [this, onStop] {
                                       SetActive(false);
                                       onStop();
                                   }});
    mainParticleImage->SetRate(defaultRate * countRatio);
    mainParticleImage->Play();
}

}  // namespace Pellix
