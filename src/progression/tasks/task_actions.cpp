/*
 * Carries out what the task tiles offer: how a reward looks, paying it, flying it, a triple offer
 * and the jump to where the task is done. Claim is the only function here that pays; the flight
 * and the offer work from the type and amount they are given, so a caller may start them before
 * the claim. Looks come from one table indexed by reward type. Jumps lead to a district's page,
 * with a facility selected where the task concerns one, or to the movie schedule.
 */
#include "progression/tasks/task_actions.h"

#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/build_config.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "progression/tasks/task_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/soft_guide_manager.h"
#include "ui/main/fly/fly_item_manager.h"
#include "ui/main/report/triple_cash_page.h"
#include "ui/management/building/facility_refit_page.h"
#include "ui/management/schedule/movie_schedule_page.h"

namespace Pellix::TaskActions {
namespace {

// The colour is held as a pointer to a UIConfig member, so the table can be constexpr while the
// colour itself is read from the config when asked for.
struct RewardLook {
    std::string_view icon;
    Color UIConfig::* color;
    FlyItemType flight;
};

// By TaskRewardType.
constexpr RewardLook kLooks[] = {
    {"propertyMoney", &UIConfig::cashColor, FlyItemType::ParticleCash},
    {"gemIcon02", &UIConfig::diamondColor, FlyItemType::ParticleDiamond},
    {"key1", &UIConfig::KeyColorSilvery, FlyItemType::KeyNormal},
    {"key2", &UIConfig::KeyColorPurple, FlyItemType::KeyRare},
    {"key3", &UIConfig::KeyColorGold, FlyItemType::KeySuperRare},
    {"icon_jinbi", &UIConfig::KeyColorGold, FlyItemType::ParticleGoldCoin},
};

// The enum value is the index, so a new reward type needs its row at the same position in the
// table.
const RewardLook& LookOf(TaskRewardType type) { return kLooks[static_cast<int>(type)]; }

// Relies on the key types standing next to each other in the enum, with no other kind between
// them.
bool IsKey(TaskRewardType type) { return type >= TaskRewardType::KeyCommon && type <= TaskRewardType::KeySuperRare; }

// A template because normal and ad tasks have different row types that share the id and reward
// fields. Only the diamond source differs between the two callers.
template <class Row>
void AddReward(const Row& task, int taskIndex, std::string_view diamondSource) {
    const int count = task.RewardValue;
    // An amount of zero or less pays and logs nothing, but Claim still finishes the task.
    if (count <= 0) return;
    MLog::Log("TaskItem",
              Format("Task {0} (id {1}) pays {2} x {3}", taskIndex, task.Id, EnumName(task.RewardType), count));
    // Cash, diamonds and gold coins are also reported to analytics with their source; keys are
    // only added to the record.
    switch (task.RewardType) {
        case TaskRewardType::Cash:
            CinemaRecord().AddCash(count, false);
            return AnalyticsUtil::EasCashGet(count, "obtain_cash_task");
        case TaskRewardType::Diamond:
            SaveRecord().AddDiamond(count);
            return AnalyticsUtil::EasDiamondGet(count, diamondSource);
        case TaskRewardType::GoldCoin:
            SaveRecord().AddGoldCoin(count);
            return AnalyticsUtil::EasGoldCoinGet(count, "obtain_goldcoin_task");
        case TaskRewardType::KeyCommon: return SaveRecord().AddKeyCount(KeyType::Normal, count);
        case TaskRewardType::KeyRare: return SaveRecord().AddKeyCount(KeyType::Rare, count);
        case TaskRewardType::KeySuperRare: return SaveRecord().AddKeyCount(KeyType::SuperRare, count);
    }
}

// The first facility of the task's kind that still falls short, else the last of that kind, else the main body.
int FacilityToShow(const TaskData& task, const DistrictData& district) {
    // A building task is met by level 1, an update task by its target level. Take a target of 3
    // and matching facilities at positions 1, 2 and 4: levels 3, 2 and 1 give position 2, and if
    // all are at 3 the answer is 4. With no match it is 0.
    const int wanted = task.TaskType == TaskType::BuildMultiFacility ? 1 : task.TargetLevel;
    int choice = 0;
    for (int position = 0; position < Count(district.FacilityIds); ++position) {
        const auto facility = PellixDistrictsManager::Current->FacilityControllers.at(district.FacilityIds[position]);
        if (facility->Type() != task.FacilityType) continue;
        // Set before the level test, so that when no facility falls short the last match remains.
        // The result is a position in FacilityIds, not a facility id.
        choice = position;
        if (facility->Level < wanted) break;
    }
    return choice;
}

void JumpToDistrict(const TaskData& task, bool selectsFacility) {
    const DistrictData* district = CinemaRow().GetDataByType(task.DistrictType);
    // Without a district of that type in this cinema, the jump does nothing.
    if (!district) return;
    PellixDistrictsManager::Current->DistrictControllers.at(district->Id)->OpenRefitPage(true);
    // Asked for after OpenRefitPage, and null if no district page is up; then there is no camera
    // or selection to adjust.
    const Ref<DistrictPage> page = DistrictPage::Shown();
    if (!page) return;
    // When the page closes the camera zooms back out, but stays over the district.
    PellixCameraController::Instance()->BackUpCameraOnlySize();
    page->BackUpCameraAfterFocus(DistrictPage::CameraBackUp::OffsetOnly);
    // The page shown may be of another kind, in which case the cast gives null and nothing is
    // selected.
    if (const auto refit = page.As<PellixFacilityRefitPage>(); refit && selectsFacility) {
        const int position = FacilityToShow(task, *district);
        refit->SelectFacility(position);
        refit->SelectItem(position);
    }
}

}  // namespace

Sprite GetRewardIcon(TaskRewardType type) { return UIConfig::Instance()->GetSpriteByName(LookOf(type).icon); }
Color GetRewardDescColor(TaskRewardType type) { return (*UIConfig::Instance()).*LookOf(type).color; }

std::string AmountText(TaskRewardType type, int amount) {
    return type == TaskRewardType::Cash ? PellixUIManager::GetMoneyStr(amount) : PellixUIManager::GetDiamondStr(amount);
}

bool Claim(int slotIndex, int taskIndex) {
    PellixTaskManager& tasks = *PellixTaskManager::Current;
    // The page and the main strip can both hold the same task. Whichever claims second finds that
    // the slot has moved on, and gets false without a payment.
    if (tasks.GetCurTaskIndex(slotIndex) != taskIndex) return false;
    if (slotIndex == PellixTaskManager::kAdSlot) {
        // An ad claim leaves the slot's index as it is, so this flag is what stops a second
        // payment. An unfinished task fails the first test and leaves the flag unset.
        if (!tasks.IsAdTaskFinished() || std::exchange(CinemaRecord().IsCurAdTaskClaimed, true)) return false;
        AddReward(*tasks.GetAdTaskData(taskIndex), taskIndex, "obtain_diamond_task_ad");
    } else {
        // Whether a normal task is finished is not checked here; the caller must offer the claim
        // only when it is.
        const TaskData& task = *tasks.GetNormalTaskData(taskIndex);
        AddReward(task, taskIndex, "obtain_diamond_task");
        AnalyticsUtil::OnTaskReward("rewarded", std::to_string(taskIndex),
                                    Format("{0}_{1}", EnumName(task.RewardType), task.RewardValue));
        // Moves the slot on after the payment, which makes a repeated claim of the old index fail
        // the check at the top.
        tasks.GetNextNormalTaskIndex(slotIndex);
    }
    // Saved last, so that the payment and the slot's new state go into the same save.
    PellixRecordManager::Instance()->Save();
    return true;
}

void FlyReward(TaskRewardType type, const Image& icon, Callback<> onFlyDone) {
    AudioManager::PlaySound(AudioConfig::Instance()->TaskComplete);
    PellixFlyItemManager& flights = *PellixFlyItemManager::Instance();
    if (IsKey(type))
        flights.FlyFromWorldPos(LookOf(type).flight, icon.GetRect().WorldPosition(), 1, std::move(onFlyDone));
    else
        flights.FlyFullScreenParticleToMainInfoBar(LookOf(type).flight, std::move(onFlyDone));
    // Checked as soon as the flight has been started, without waiting for onFlyDone.
    PellixSoftGuideManager::Instance()->CheckGuide(SoftGuideId::MainTaskBtn);
}

void ConsiderTripleOffer(TaskRewardType type, int amount, bool isAdTask) {
    constexpr float kRatingForOffer = 100;
    // isPopTaskTripleAD stands first so that it is called for every claim, even for ad tasks and
    // diamonds, which never get the offer.
    if (!CinemaRecord().isPopTaskTripleAD() || isAdTask || type == TaskRewardType::Diamond) return;
    // A rating of exactly 100 is still too low.
    if (CinemaTotal(FacilityDataType::Rating) <= kRatingForOffer) return;
    // Reset here only when the offer is really made, not when one of the tests above turned it
    // down.
    CinemaRecord().TaskGetCount = 0;
    const auto offer = PellixUIManager::Open<PellixTripleCashPage>(UIConfig::Instance()->TripleCashPage);
    offer->SetTaskRewardValue(amount, type);
    offer->isFromTaskPage = true;
}

void JumpTo(int taskIndex) {
    // Only normal tasks are looked up, and an index without one is ignored.
    const TaskData* task = PellixTaskManager::Current->GetNormalTaskData(taskIndex);
    if (!task) return;
    // Main body tasks open the district without choosing a facility, the facility tasks choose
    // one, and types not named here go nowhere.
    switch (task->TaskType) {
        case TaskType::BuildMainBody:
        case TaskType::UpdateMainBody: return JumpToDistrict(*task, false);
        case TaskType::BuildMultiFacility:
        case TaskType::UpdateMultiFacility:
        case TaskType::UpdateFacility: return JumpToDistrict(*task, true);
        case TaskType::ScheduleMovie:
            return PellixUIManager::Open<PellixMovieSchedulePage>(UIConfig::Instance()->MovieSchedulePage)
                ->SwitchToScreeningRoom(task->ScreeningRoomIndex);
        default: return;
    }
}

}  // namespace Pellix::TaskActions
