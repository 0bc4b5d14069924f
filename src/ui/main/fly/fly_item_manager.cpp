/*
 * Shows rewards travelling to their counters by three routes: pooled sprites, a burst with a
 * particle trail, and a stream of particle images for Exp. Unless the caller names an end,
 * TargetOf picks it by type; the object that flies comes from a pool and is handed a callback for
 * its landing. Sprites and trails finish through AnnounceLanding, while the stream only passes on
 * the caller's callbacks. Init has to run before any flight, as it sets the rectangle and builds
 * the pools.
 */
#include "ui/main/fly/fly_item_manager.h"

#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "ui/main/fly/fly_items.h"

namespace Pellix {

REGISTER_COMPONENT(PellixFlyItemManager);
REGISTER_COMPONENT(PellixFlyItemTarget);

namespace {

using enum FlyItemType;
using enum ParticleBombType;

constexpr int kReadyItems = 9;

// Cash and the two diamond cases at the head of their group broadcast first and then fall through
// to the sound. The shop, fund and other particle types below them make the sound without a
// message, so listeners to "OnParticleItemsFlyDone" don't hear of those.
void AnnounceLanding(FlyItemType type) {
    const AudioConfig& sounds = *AudioConfig::Instance();
    switch (type) {
        case Star:
            // Stars that land close together share one sound instead of piling up.
            if (!AudioManager::IsPlayingSound(sounds.GetStar)) AudioManager::PlaySound(sounds.GetStar);
            Messenger<>::Broadcast("OnStarFlyDone");
            break;
        case Cash: Messenger<std::string>::Broadcast("OnParticleItemsFlyDone", "Cash"); [[fallthrough]];
        case CashShop:
        case ParticleCash:
        case ParticleGoldCoin: AudioManager::PlaySound(sounds.GetMoney); break;
        case Diamond:
        case ParticleDiamondPop:
            Messenger<std::string>::Broadcast("OnParticleItemsFlyDone", "Diamond");
            [[fallthrough]];
        case DiamondShop:
        case DiamondFund:
        case ParticleDiamond: AudioManager::PlaySound(sounds.GetGem); break;
        case KeyNormal:
        case KeyRare:
        case KeySuperRare: AudioManager::PlaySound(sounds.GetKey); break;
        case ParticleGift:
        case Exp: break;
    }
}

// Whatever is neither cash nor gold coin gets the diamond burst, which covers both ParticleDiamond
// and ParticleDiamondPop.
ParticleBombType BurstBefore(FlyItemType trail) {
    return trail == ParticleCash       ? ParticleCashBomb
           : trail == ParticleGoldCoin ? ParticleGoldBomb
                                       : ParticleDiamondBomb;
}

}  // namespace

void PellixFlyItemManager::Init() {
    rect = GetComponent<RectTransform>();
    itemPool.emplace(itemTemplate, &Object(), kReadyItems);
    // The pools are keyed by enum name, and bursts and trails share one map. A name must therefore
    // not occur in both enums: try_emplace would keep the first pool and ignore the second.
    const auto addPool = [this](auto type, const Template& source) {
        particlePools.try_emplace(std::string(EnumName(type)), source, &Object());
    };
    addPool(ParticleGiftBomb, particleGiftBombTemplate);
    addPool(ParticleDiamondBomb, particleDiamondBombTemplate);
    addPool(ParticleCashBomb, particleCashBombTemplate);
    addPool(ParticleGoldBomb, particleGoldCoinBombTemplate);
    addPool(ParticleDiamond, particleDiamondTemplate);
    addPool(ParticleCash, particleCashTemplate);
    addPool(ParticleGoldCoin, particleGoldCoinTemplate);
    addPool(Exp, expTemplate);
}

void PellixFlyItemManager::FlyFromWorldPos(FlyItemType type, Vec3 sourceWorldPos, int count, Callback<> onFlyDone) {
    const Vec2 source = ToLocal(sourceWorldPos), target = ToLocal(TargetOf(type)->WorldPosition());
    // The copies of this callback share one counter, so only the last landing gets past the check:
    // for a count of 3 it falls to 2, 1 and 0. With a count of 0 nothing flies, and onFlyDone is
    // not called.
    const Callback<> landing{this, [type, onFlyDone, inFlight = std::make_shared<int>(count)] {
                                 if (--*inFlight > 0) return;
                                 onFlyDone();
                                 AnnounceLanding(type);
                             }};
    for (int i = 0; i < count; ++i) itemPool->Get<PellixFlyItem>()->Init(type, source, target, landing);
}

void PellixFlyItemManager::FlyFromScreenPoint(FlyItemType type, Vec2 screenPoint, int count, Callback<> onFlyDone) {
    // The point is placed on this object's plane, at depth 0, and turned into a world position,
    // which is what the sprites' route takes.
    FlyFromWorldPos(type, Object().ToWorld({rect->ScreenToLocal(screenPoint), 0}), count, std::move(onFlyDone));
}

Ref<GameObject> PellixFlyItemManager::PlayParticleBomb(ParticleBombType type) {
    // The result is used without a null check, which relies on Init adding a pool for each
    // ParticleBombType. A new burst needs one there too.
    return FindParticlePool(EnumName(type))->GetPooledObject();
}

void PellixFlyItemManager::FlyFullScreenParticleToMainInfoBar(FlyItemType type, Callback<> onFlyDone) {
    FlyParticleFromWorldPos(type, TargetOf(type)->WorldPosition(), std::move(onFlyDone));
}

void PellixFlyItemManager::FlyParticleFromWorldPos(FlyItemType type, Vec3 targetWorldPosition, Callback<> onFlyDone) {
    // ParticleDiamondPop borrows the trail of ParticleDiamond but keeps its own type for the
    // landing, which is how it comes to broadcast "Diamond".
    Pool* trails = FindParticlePool(EnumName(type == ParticleDiamondPop ? ParticleDiamond : type));
    // Exp does have a pool, but its objects are of the kind that FlyParticleImageItem drives, so
    // it is turned away here. A type turned away gets a log entry and no callback.
    if (!trails || type == Exp) return Log::Error(" No pool for : " + std::string(EnumName(type)) + " ! ");
    // The trail sets out from wherever the burst was placed.
    const Vec3 start = PlayParticleBomb(BurstBefore(type))->GetComponent<RectTransform>()->WorldPosition();
    const Callback<> landing{this, [type, onFlyDone] {
                                 // The announcement comes before the callback here, and after it
                                 // in FlyFromWorldPos.
                                 AnnounceLanding(type);
                                 onFlyDone();
                             }};
    trails->Get<PellixFlyItemParticle>()->Init(ToLocal(start), ToLocal(targetWorldPosition), landing);
}

void PellixFlyItemManager::FlyParticleImageItem(FlyItemType type, Ref<GameObject> start, Ref<GameObject> end,
                                                Callback<> onAllFlyDone, Callback<> onFirstFlyDone, float countRatio,
                                                bool isMute) {
    if (type != Exp) return Log::Error(" FlyItem No pool for : " + std::string(EnumName(type)) + " ! ");
    if (!isMute) AudioManager::PlaySound(AudioConfig::Instance()->FlyExp);
    // Without a start the stream leaves from this object's own rectangle.
    const Ref<RectTransform> from = start ? start->GetComponent<RectTransform>() : rect;
    const Ref<RectTransform> to = end ? end->GetComponent<RectTransform>() : TargetOf(type);
    const auto item = FindParticlePool(EnumName(type))->Get<PellixFlyItemParticleImage>();
    item->GetRect().SetWorldPosition(from->WorldPosition());
    item->Init(to->WorldPosition(), countRatio, std::move(onAllFlyDone), std::move(onFirstFlyDone));
}

// The second argument of TargetOn is an index into the Targets of that page, so the order of that
// list has to agree with the places used here.
Ref<RectTransform> PellixFlyItemManager::TargetOf(FlyItemType type) const {
    const UIConfig& pages = *UIConfig::Instance();
    switch (type) {
        case Star: return TargetOn(pages.MainPage, 0);
        case Cash:
        case ParticleCash: return TargetOn(pages.MainInfoBarPage, PellixFlyItemTarget::kCash);
        case Diamond:
        case ParticleDiamond:
        case ParticleDiamondPop: return TargetOn(pages.MainInfoBarPage, PellixFlyItemTarget::kDiamond);
        case ParticleGoldCoin: return TargetOn(pages.MainInfoBarPage, PellixFlyItemTarget::kGoldCoin);
        case Exp: return TargetOn(pages.MainInfoBarPage, PellixFlyItemTarget::kExp);
        case CashShop: return TargetOn(pages.ShopPage, PellixFlyItemTarget::kCash);
        case DiamondShop: return TargetOn(pages.ShopPage, PellixFlyItemTarget::kDiamond);
        case DiamondFund: return TargetOn(pages.FundPage, 0);
        case KeyNormal:
        case KeyRare:
        case KeySuperRare: return keyTarget_1;
        case ParticleGift: break;
    }
    // ParticleGift has no counter and ends at keyTarget, the same place that TargetOn falls back
    // on.
    return keyTarget;
}

// A flight lands even if its page was never opened, since a reward may be waiting for it.
Ref<RectTransform> PellixFlyItemManager::TargetOn(const Template& page, int place) const {
    // There may be no instance of the page, or no counters on it, and both lead to keyTarget.
    // Where there are counters, at() throws for a place beyond their list.
    const Ref<PellixUIBasePage> instance = PellixUIManager::GetPage(page);
    const auto counters = instance ? instance->GetComponent<PellixFlyItemTarget>() : nullptr;
    return counters ? counters->Targets.at(place) : keyTarget;
}

// Depth is dropped, as sprites and trails are given flat positions within this object.
Vec2 PellixFlyItemManager::ToLocal(Vec3 worldPosition) const { return Vec2(Object().ToLocal(worldPosition)); }

Pool* PellixFlyItemManager::FindParticlePool(std::string_view name) {
    // The map's transparent comparison finds a string_view without building a string. The pointer
    // returned stays valid when pools are added, since a std::map doesn't move its elements.
    const auto found = particlePools.find(name);
    return found == particlePools.end() ? nullptr : &found->second;
}

}  // namespace Pellix
