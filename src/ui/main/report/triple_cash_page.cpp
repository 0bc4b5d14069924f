/*
 * Offers a claimed reward again at three times its size in return for a video. A caller sets value
 * and kind first, which fills the texts and icon and keeps the tripled amount; OnVideoReward later
 * pays that amount into the record, starts the sound and any flight, and closes the page. A season
 * pass reward is translated into its task equivalent and then takes the same path. The close
 * button raises a refusal counter that a paid video sets back to zero.
 */
#include "ui/main/report/triple_cash_page.h"

#include "data/save/record_manager.h"
#include "data/settings/audio_config.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "progression/tasks/task_actions.h"
#include "ui/main/fly/fly_item_manager.h"

namespace Pellix {
namespace {

constexpr int kFactor = 3;
// In the order of TaskRewardType.
constexpr std::string_view kIcons[] = {"propertyMoney", "gemIcon02", "key1", "key2", "key3", "icon_jinbi"};

// Also the list of what CanTriple accepts: a kind without an entry makes at() throw in
// SetSeasonPassRewardValue. Both cash kinds end up as plain Cash.
const std::map<CommonRewardType, TaskRewardType> kPassRewards = {
    {CommonRewardType::Diamond, TaskRewardType::Diamond},
    {CommonRewardType::Cash, TaskRewardType::Cash},
    {CommonRewardType::CashFixed, TaskRewardType::Cash},
    {CommonRewardType::KeyNormal, TaskRewardType::KeyCommon},
    {CommonRewardType::KeyRare, TaskRewardType::KeyRare},
    {CommonRewardType::KeySuperRare, TaskRewardType::KeySuperRare},
    {CommonRewardType::GoldCoin, TaskRewardType::GoldCoin},
};

// The three keys follow one another in every enumeration that has them.
int KeyIndex(TaskRewardType key) { return ToInt(key) - ToInt(TaskRewardType::KeyCommon); }

}  // namespace

REGISTER_COMPONENT(PellixTripleCashPage);

// Only the close button counts as a refusal; Back does not.
void PellixTripleCashPage::OnCreate() {
    // The counter is chosen at the click, so isFromTaskPage may still be set after the page is
    // created.
    closeBtn->OnClick(this, [this] { ++RefuseCount(); });
    VideoOfferPage::OnCreate();
}

void PellixTripleCashPage::SetTaskRewardValue(int value, TaskRewardType rewardType) {
    // Multiplied in 64 bits and then clamped: 1,000,000,000 becomes 3,000,000,000, which is cut to
    // 2,147,483,647 and does not overflow.
    rewardValue = SaturateToInt(int64_t{value} * kFactor);
    RewardType = rewardType;
    textValue->SetText("+ " + TaskActions::AmountText(rewardType, rewardValue));
    // The enumerator is the index, so a new TaskRewardType needs its icon at the same place in
    // kIcons.
    rewardIcon->SetSprite(kIcons[ToInt(rewardType)]);
}

void PellixTripleCashPage::SetSeasonPassRewardValue(int value, CommonRewardType rewardType) {
    SetTaskRewardValue(value, kPassRewards.at(rewardType));
}

bool PellixTripleCashPage::CanTriple(CommonRewardType rewardType) { return kPassRewards.contains(rewardType); }

void PellixTripleCashPage::OnVideoReward() {
    RefuseCount() = 0;
    // Emptied as it is paid, so a second call passes 0 and AddReward returns before it pays or
    // plays anything.
    AddReward(RewardType, std::exchange(rewardValue, 0));
    OnClose();
}

void PellixTripleCashPage::AddReward(TaskRewardType rewardType, int count) {
    if (count <= 0) return;
    RecordData& record = *PellixRecordManager::Data();
    switch (rewardType) {
        case TaskRewardType::Cash: record.GetCurrentGameLevelRecordData().AddCash(count, true); break;
        case TaskRewardType::Diamond: record.AddDiamond(count); break;
        case TaskRewardType::GoldCoin: record.AddGoldCoin(count); break;
        // Whatever is not a currency is taken for a key, and its distance from KeyCommon gives the
        // KeyType: KeyCommon 0, the next 1, the last 2.
        default: record.AddKeyCount(KeyType{KeyIndex(rewardType)}, count);
    }
    OnReclaimClick(rewardType);
}

void PellixTripleCashPage::OnReclaimClick(TaskRewardType rewardType) {
    AudioManager::PlaySound(AudioConfig::Instance()->TaskComplete);
    PellixFlyItemManager& flights = *PellixFlyItemManager::Instance();
    switch (rewardType) {
        case TaskRewardType::Cash: return flights.FlyFullScreenParticleToMainInfoBar(FlyItemType::ParticleCash);
        case TaskRewardType::Diamond: return flights.FlyFullScreenParticleToMainInfoBar(FlyItemType::ParticleDiamond);
        case TaskRewardType::GoldCoin: return;
        default:
            // The same distance, counted from KeyNormal, picks the flying key.
            flights.FlyFromWorldPos(FlyItemType{ToInt(FlyItemType::KeyNormal) + KeyIndex(rewardType)},
                                    rewardIcon->GetRect().WorldPosition(), 1);
    }
}

// Returns a reference into the current cinema's record, so that callers change the stored count
// itself.
int& PellixTripleCashPage::RefuseCount() const {
    GameLevelRecordData& cinema = PellixRecordManager::Data()->GetCurrentGameLevelRecordData();
    return isFromTaskPage ? cinema.TaskRefuseCount : cinema.SeasonPassRefuseCount;
}

}  // namespace Pellix
