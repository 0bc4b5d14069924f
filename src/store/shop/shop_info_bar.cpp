/*
 * Shows the player's currencies by polling the records about twice a second and giving each number
 * roller a new target. Flying currency is separate from this: callers aim it at a spark's object
 * and report its landing, which plays the spark but leaves the counter alone. OnCreate has to run
 * before a label is asked for, because it builds the pools they come from.
 */
#include "store/shop/shop_info_bar.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "framework/widgets/number_roller.h"
#include "simulation/game/current.h"

namespace Pellix {

namespace {
constexpr float kUpdateSeconds = 0.5f;
}

REGISTER_COMPONENT(PellixShopInfoBar);

void PellixShopInfoBar::OnCreate() {
    itemPoolCash.emplace(prefabAddCash, container);
    itemPoolDiamond.emplace(prefabAddDiamond, container);
    itemPoolGoldCoin.emplace(prefabAddGoldCoin, container);
}

void PellixShopInfoBar::OnEnable() {
    const bool followsMap = goldCoinShowMode == GoldCoinShowMode::FollowMap;
    // With level 3 unlocked and the player back on level 1, FollowMap hides the gold coins and
    // AlwaysAfterUnlock shows them. This is decided only here, so a level unlocked meanwhile
    // counts from the next time the bar is enabled.
    paneGoldCoin->SetActive((followsMap ? SaveRecord().currentGameLevelID : SaveRecord().maxUnlockedGameLevelID) > 1);
    // The page must not open on the figures of its last visit.
    timer = kUpdateSeconds;
}

void PellixShopInfoBar::OnUpdate() {
    // OnEnable sets the timer to the limit, so the first frame already passes: 0.5 + 0.016 is more
    // than 0.5.
    if ((timer += Time::UnscaledDelta()) <= kUpdateSeconds) return;
    timer = 0;
    textCash->SetTarget(CinemaRecord().cash);
    textDiamond->SetTarget(SaveRecord().diamond);
    if (paneGoldCoin->IsActiveSelf()) textGoldCoin->SetTarget(SaveRecord().goldCoin);
}

Ref<GameObject> PellixShopInfoBar::GetCashSparkParticleTransform() const { return &psSparkCash->Object(); }
Ref<GameObject> PellixShopInfoBar::GetDiamondSparkParticleTransform() const { return &psSparkDiamond->Object(); }
Ref<GameObject> PellixShopInfoBar::GetGoldCoinSparkParticleTransform() const { return &psSparkGoldCoin->Object(); }
void PellixShopInfoBar::OnCashFlyDone() { psSparkCash->Play(); }
void PellixShopInfoBar::OnDiamondFlyDone() { psSparkDiamond->Play(); }
void PellixShopInfoBar::OnGoldCoinFlyDone() { psSparkGoldCoin->Play(); }

void PellixShopInfoBar::ShowFlyCashInfo(int num) { ShowFlyInfo(*itemPoolCash, PellixUIManager::GetMoneyStr(num)); }
void PellixShopInfoBar::ShowFlyDiamondInfo(int num) {
    ShowFlyInfo(*itemPoolDiamond, PellixUIManager::GetDiamondStr(num));
}
void PellixShopInfoBar::ShowFlyGoldCoinInfo(int num) {
    ShowFlyInfo(*itemPoolGoldCoin, PellixUIManager::GetDiamondStr(num));
}

void PellixShopInfoBar::ShowFlyInfo(Pool& labels, const std::string& amount) {
    const Ref<GameObject> label = labels.GetPooledObject();
    // Children are found by path, so all three label prefabs need the same layout: an Animator on
    // "anim" with a "popCash" state, and a Text on "anim/text".
    label->Find("anim/text")->GetComponent<Text>()->SetText("+" + amount);
    label->Find("anim")->GetComponent<Animator>()->Play("popCash");
}

}  // namespace Pellix
