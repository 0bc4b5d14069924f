#pragma once

#include "engine/scene/component.h"
#include "engine/ui/forward.h"
#include "framework/pools/pool.h"

namespace Pellix {

class PellixTolvekNumberRoller;

// The player's currencies, at the top of the full-screen pages that sell things.
class PellixShopInfoBar : public Component {
public:
    NESTED_ENUM(GoldCoinShowMode, AlwaysAfterUnlock, FollowMap);

    // Where flying currency should land, and what to call when it has.
    Ref<GameObject> GetCashSparkParticleTransform() const;
    Ref<GameObject> GetDiamondSparkParticleTransform() const;
    Ref<GameObject> GetGoldCoinSparkParticleTransform() const;
    void OnCashFlyDone();
    void OnDiamondFlyDone();
    void OnGoldCoinFlyDone();

    // Each pops a "+N" label over its counter.
    void ShowFlyCashInfo(int num);
    void ShowFlyDiamondInfo(int num);
    void ShowFlyGoldCoinInfo(int num);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    static void ShowFlyInfo(Pool& labels, const std::string& amount);

    GoldCoinShowMode goldCoinShowMode = GoldCoinShowMode::AlwaysAfterUnlock;
    Ref<PellixTolvekNumberRoller> textCash, textDiamond, textGoldCoin;
    Ref<UiParticles> psSparkCash, psSparkDiamond, psSparkGoldCoin;
    Template prefabAddCash, prefabAddDiamond, prefabAddGoldCoin;
    Ref<GameObject> paneGoldCoin, container;
    FIELDS(goldCoinShowMode, textCash, textDiamond, textGoldCoin, psSparkCash, psSparkDiamond, psSparkGoldCoin,
           prefabAddCash, prefabAddDiamond, prefabAddGoldCoin, paneGoldCoin, container);

    std::optional<Pool> itemPoolCash, itemPoolDiamond, itemPoolGoldCoin;
    float timer = 0;
};

}  // namespace Pellix
