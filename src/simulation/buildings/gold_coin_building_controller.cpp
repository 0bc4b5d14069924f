/*
 * Runs one gold-coin building in the scene: it accrues coins about once a second, shows them in
 * the bubble and moves them to the player's balance when claimed. The coins and the level live in
 * the save record, looked up by the building's id, so this component holds only its two timers.
 * Filling rules come from PellixGoldCoinManager. The bubble is given OnClaim as its callback, and
 * a build message swaps the model once the building exists.
 */
#include "simulation/buildings/gold_coin_building_controller.h"

#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/messenger.h"
#include "framework/ui/ui_manager.h"
#include "simulation/buildings/gold_coin_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "ui/management/special_buildings/gold_coin_pages.h"
#include "ui/management/special_buildings/special_building_reward_pop.h"

namespace Pellix {

REGISTER_COMPONENT(PellixGoldCoinBuildingController);

namespace {

constexpr float kAccrualInterval = 1;

GoldCoinBuildingRecordData& RecordOf(int id) { return SaveRecord().GetGoldCoinBuildingRecordData(id); }

}  // namespace

void PellixGoldCoinBuildingController::OnEnable() {
    Messenger<int>::AddListener("OnGoldCoinBuilded", this, &PellixGoldCoinBuildingController::OnGoldCoinBuild);
    // Time counted before the building was disabled is dropped here.
    timer = 0;
    ShowModelPreset(RecordOf(id).level == 0);
    ShowHighLight(false);
}

void PellixGoldCoinBuildingController::OnDisable() {
    Messenger<int>::RemoveListener("OnGoldCoinBuilded", this, &PellixGoldCoinBuildingController::OnGoldCoinBuild);
}

void PellixGoldCoinBuildingController::OnStart() {
    // The bubble needs its callback and its way back to this building before the first UpdateUI
    // fills it.
    pellixSpecialBuildingRewardPop->SetReward(CommonRewardType::GoldCoin,
                                              {this, &PellixGoldCoinBuildingController::OnClaim});
    pellixSpecialBuildingRewardPop->pellixGoldCoinBuildingController = this;
    UpdateUI();
}

void PellixGoldCoinBuildingController::OnUpdate() {
    timer += Time::UnscaledDelta();
    timerAuto += Time::UnscaledDelta();
    // Saves and the bubble are touched once per interval, not in each frame.
    if (timer <= kAccrualInterval) return;
    // Passes on the time really elapsed, so a slow frame loses nothing: a timer at 1.3 credits 1.3
    // seconds and restarts from 0.
    PellixGoldCoinManager::AddGoldCoin(id, std::exchange(timer, 0));
    UpdateUI();
    // Reached only on an accrual tick, so collection can come up to about a second after its time
    // is due. The second timer also runs while auto-collect is off, so switching it on may collect
    // at the next tick.
    if (!SaveRecord().isAutoCollectGoldCoin || timerAuto < Rules().GoldCoinAutoCollectDuration) return;
    timerAuto = 0;
    pellixSpecialBuildingRewardPop->ColletGoldCoin();
}

void PellixGoldCoinBuildingController::UpdateUI() {
    const GoldCoinBuildingRecordData& record = RecordOf(id);
    const auto capacity = static_cast<float>(PellixGoldCoinManager::GetGoldCoinCapacityMax(id, record.level));
    const float coins = record.goldCoin;
    // With 7.6 coins and a capacity of 20, the bubble gets 7 whole coins, a fill of 0.38 and about
    // 0.6 of the next coin.
    pellixSpecialBuildingRewardPop->SetValue(FloorToInt(coins), Clamp01(coins / capacity), coins - std::floor(coins));
    pellixSpecialBuildingRewardPop->ShowPaneBuilded(record.level > 0);
}

void PellixGoldCoinBuildingController::OnClaim() {
    // Only whole coins are paid out. From 7.6 the player gets 7, and 0.6 stays in the building
    // towards the next one.
    const int coins = FloorToInt(RecordOf(id).goldCoin);
    SaveRecord().AddGoldCoin(coins);
    RecordOf(id).AddGoldCoin(-static_cast<float>(coins));
    // Saved after both changes, so the stored state has the coins in one place only.
    PellixRecordManager::Instance()->Save();
    AnalyticsUtil::EasGoldCoinGet(coins, "obtain_goldcoin_bussiness", "");
}

void PellixGoldCoinBuildingController::OnGoldCoinBuild(int builtId) {
    // Every enabled gold-coin building hears this message, so each must check that it is the one
    // meant.
    if (builtId == id) ShowModelPreset(false);
}

void PellixGoldCoinBuildingController::OnSelected() {
    if (!PellixUIManager::IsInputOn()) return;
    AudioManager::PlaySound(AudioConfig::Instance()->ClickBuilding);
    const UIConfig& pages = *UIConfig::Instance();
    PellixUIManager::Open<GoldCoinPage>(RecordOf(id).level == 0 ? pages.GoldCoinBuildPage : pages.GoldCoinUpgradePage)
        ->SetInfo(id, this);
    FocusCamera();
    ShowHighLight(true);
}

}  // namespace Pellix
