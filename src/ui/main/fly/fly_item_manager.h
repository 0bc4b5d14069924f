#pragma once

#include <map>

#include "engine/ui/forward.h"
#include "framework/core/singleton.h"
#include "framework/namespaces.h"
#include "framework/pools/pool.h"

namespace Pellix {

NAMED_ENUM(FlyItemType, Star, Cash, Diamond, KeyNormal, KeyRare, KeySuperRare, CashShop, DiamondShop, DiamondFund,
           ParticleGift, ParticleDiamond, ParticleCash, ParticleGoldCoin, ParticleDiamondPop, Exp);
NAMED_ENUM(ParticleBombType, ParticleGiftBomb, ParticleDiamondBomb, ParticleCashBomb, ParticleGoldBomb);

// The counters on a page that rewards fly to.
class PellixFlyItemTarget : public Component {
public:
    // The info bar has all four, the shop the first two; the main page and the fund have one of their own.
    enum Place { kCash, kDiamond, kExp, kGoldCoin };

    std::vector<Ref<RectTransform>> Targets;
    FIELDS(Targets);
};

// Flies rewards to their counters, in real time, and announces their landing. It grants nothing.
class PellixFlyItemManager : public Singleton<PellixFlyItemManager> {
public:
    void Init();

    // A handful of sprites. The callback comes once, as the last one lands.
    void FlyFromWorldPos(FlyItemType type, Vec3 sourceWorldPos, int count, Callback<> onFlyDone = {});
    void FlyFromScreenPoint(FlyItemType type, Vec2 screenPoint, int count, Callback<> onFlyDone = {});

    // A burst in the middle of the screen, which switches itself off.
    Ref<GameObject> PlayParticleBomb(ParticleBombType type);
    // A burst, and a trail from it. For ParticleCash, ParticleDiamond, ParticleDiamondPop and ParticleGoldCoin.
    void FlyFullScreenParticleToMainInfoBar(FlyItemType type, Callback<> onFlyDone = {});
    void FlyParticleFromWorldPos(FlyItemType type, Vec3 targetWorldPosition, Callback<> onFlyDone = {});

    // A stream of sparks, for Exp. Without an end it goes to the rating.
    void FlyParticleImageItem(FlyItemType type, Ref<GameObject> start, Ref<GameObject> end = {},
                              Callback<> onAllFlyDone = {}, Callback<> onFirstFlyDone = {}, float countRatio = 1,
                              bool isMute = false);

private:
    Ref<RectTransform> TargetOf(FlyItemType type) const;
    Ref<RectTransform> TargetOn(const Template& page, int place) const;
    Vec2 ToLocal(Vec3 worldPosition) const;
    Pool* FindParticlePool(std::string_view name);

    Template itemTemplate, particleGiftBombTemplate, particleDiamondBombTemplate, particleCashBombTemplate,
        particleGoldCoinBombTemplate, particleDiamondTemplate, particleCashTemplate, particleGoldCoinTemplate,
        expTemplate;
    Ref<RectTransform> keyTarget, keyTarget_1;
    FIELDS(itemTemplate, particleGiftBombTemplate, particleDiamondBombTemplate, particleCashBombTemplate,
           particleGoldCoinBombTemplate, particleDiamondTemplate, particleCashTemplate, particleGoldCoinTemplate,
           expTemplate, keyTarget, keyTarget_1);
    Ref<RectTransform> rect;
    std::optional<Pool> itemPool;
    std::map<std::string, Pool, std::less<>> particlePools;
};

}  // namespace Pellix
