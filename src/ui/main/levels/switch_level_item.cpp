/*
 * Draws one cinema of the map and hands out the rewards for finishing its tasks. SetData stores
 * the level and draws the cell, and UpdatePaneUnlocked fills in progress and rewards for an open
 * cinema. A tap on the box claims every reward the cell shows, then redraws that pane. Here a
 * reward entry is read as kind and amount, and the record keeps one claimed mark for each index.
 */
#include "ui/main/levels/switch_level_item.h"

#include "data/settings/audio_config.h"
#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/messenger.h"
#include "simulation/rewards/reward_manager.h"
#include "store/analytics/analytics_util.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/levels/cinema_standing.h"

namespace Pellix {
namespace {

constexpr int kClaimed = 1;

// One type chooses the particles and the other is the name announced when they land. The handler
// holds only that value, so it does not depend on the cell that was tapped.
void FlyToBar(FlyItemType particles, FlyItemType landsAs) {
    PellixFlyItemManager::Instance()->FlyFullScreenParticleToMainInfoBar(
        particles, Callback<>::Unowned(
                       [landsAs] { Messenger<std::string>::Broadcast("OnParticleItemsFlyDone", EnumName(landsAs)); }));
}

// Cash and diamonds are reported and fly to the bar; a reward of another kind is granted without
// either.
void Celebrate(const RewardResult& reward) {
    if (reward.type == CommonRewardType::Cash) {
        AnalyticsUtil::EasCashGet(reward.resultValue, "obtain_cash_levelmap");
        FlyToBar(FlyItemType::ParticleCash, FlyItemType::Cash);
    } else if (reward.type == CommonRewardType::Diamond) {
        AnalyticsUtil::EasDiamondGet(reward.rawValue, "obtain_diamond_levelmap");
        FlyToBar(FlyItemType::ParticleDiamond, FlyItemType::Diamond);
    }
}

}  // namespace

REGISTER_COMPONENT(PellixSwitchLevelItem);

void PellixSwitchLevelItem::OnCreate() {
    // Bound once, but the level and callback are read at the time of the tap, so a reused cell
    // goes to the cinema it shows now. SetData has to run before the first tap.
    btnGo->OnClick(this, [this] { onCellClicked(levelData->Id); });
    getReward->OnClick(this, &PellixSwitchLevelItem::OnRewardBoxClicked);
}

void PellixSwitchLevelItem::SetData(const LevelData& level, Callback<int> onGo) {
    // Only the address is kept, so the caller must pass a row that outlives the cell's use of it,
    // not a temporary.
    levelData = &level;
    onCellClicked = std::move(onGo);
    icon->SetSprite(level.Image);
    textName->SetTerm(level.NameIdt);

    const CinemaStanding cinema{level};
    const bool isOpen = cinema.IsOpen();
    icon->SetGrey(isOpen ? 0 : 1);
    btnGo->SetActive(isOpen && !cinema.IsCurrent());
    for (const Ref<GameObject>& marker : currentMarkers) marker->SetActive(cinema.IsCurrent());
    rewardContent->SetActive(isOpen);
    // A locked cinema does not reach UpdatePaneUnlocked, so without this a reused cell could keep
    // the previous cinema's box.
    map_box03->SetActive(false);
    if (isOpen) UpdatePaneUnlocked();
}

void PellixSwitchLevelItem::UpdatePaneUnlocked() {
    GameLevelRecordData& record = CinemaStanding{*levelData}.Record();
    const int done = record.MaxNormalTaskIndex, all = levelData->LevelTask;
    imageTaskProgress->SetFillAmount(static_cast<float>(done) / static_cast<float>(all));
    textTaskProgress->SetText(Format("{0}/{1}", done, all));
    for (int i = 0; i < Count(rewardIcons); ++i) {
        // Icons and entries share their index, so the level needs an entry for each icon.
        const Vec2 reward = levelData->LevelTaskRewards.at(i);
        const CommonRewardType kind{RoundToInt(reward.x)};
        rewardIcons[i]->SetSprite(PellixRewardManager::Instance()->GetMovieTaskRewardIcon(kind, 0));
        rewardIcons[i]->SetGrey(record.GetLevelTaskRewardState(i) == kClaimed ? 1 : 0);
        rewardNums[i]->SetText(PellixRewardManager::Instance()->GetRewardValueStr(kind, RoundToInt(reward.y)));
    }
    // The first reward's mark stands for them all, because a tap on the box claims them together.
    // With 12 of 12 tasks done the box shows until that tap.
    map_box03->SetActive(done >= all && record.GetLevelTaskRewardState(0) != kClaimed);
}

void PellixSwitchLevelItem::OnRewardBoxClicked() {
    AudioManager::PlaySound(AudioConfig::Instance()->ClickUI);
    for (int index = 0; index < Count(rewardIcons); ++index) OnBtnRewardClicked(index);
    // Greys the claimed icons and takes away the box, which the fresh marks now rule out.
    UpdatePaneUnlocked();
}

// The next save stores the grant and its mark together.
void PellixSwitchLevelItem::OnBtnRewardClicked(int index) {
    GameLevelRecordData& record = CinemaStanding{*levelData}.Record();
    // A reward already marked is passed over, so a repeated tap grants nothing twice.
    if (record.GetLevelTaskRewardState(index) == kClaimed) return;
    record.SetLevelTaskRewardState(index, kClaimed);
    const Vec2 reward = levelData->LevelTaskRewards.at(index);
    Celebrate(
        PellixRewardManager::Instance()->ApplyReward(CommonRewardType{RoundToInt(reward.x)}, RoundToInt(reward.y)));
}

}  // namespace Pellix
