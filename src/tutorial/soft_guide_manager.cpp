/*
 * Decides when the task-button hint starts and when it is finished for good. CheckGuide holds the
 * rules: it retires the hint once enough rewards have been claimed, then starts it only if no
 * other guidance is running. guideNow is the hint in progress, while the kDone mark in the record
 * keeps a finished one from coming back.
 */
#include "tutorial/soft_guide_manager.h"

#include <fmt/format.h>

#include "data/save/record_manager.h"
#include "data/settings/game_config.h"
#include "data/settings/ui_config.h"
#include "engine/core/log.h"
#include "engine/time/time.h"
#include "framework/ui/ui_manager.h"
#include "progression/tasks/task_manager.h"
#include "tutorial/novice_manager.h"
#include "ui/main/hud/main_page.h"

namespace Pellix {
namespace {

constexpr int kDone = -1;

// Past the time limit since the first login the answer is no, whatever else holds. Before it, a
// completed task is enough at once; without one, the main page must have been open for longer than
// the idle time: opened at 100 with an idle time of 10, it turns true just after 110.
bool CouldUseTaskHint() {
    const GameConfig& config = *GameConfig::Instance();
    if (PellixRecordManager::Data()->GetSecondsFromFirstLogin() >= config.SoftGuideTaskLimitTimeFromStart) return false;
    const auto page = PellixUIManager::GetPage<PellixMainPage>(UIConfig::Instance()->MainPage);
    if (!page || !PellixTaskManager::Current) return false;
    return PellixTaskManager::Current->HasCompletedTask() > 0 ||
           Time::RealTime() - page->pageOpenTime > config.SoftGuideTaskMainPageIdleTime;
}

}  // namespace

void PellixSoftGuideManager::CheckGuide(SoftGuideId id) {
    if (id != SoftGuideId::MainTaskBtn) return;
    RecordData& record = *PellixRecordManager::Data();
    const auto claimed = static_cast<float>(record.GetAnalyticsData("GetTaskRewardTotalTimes"));
    if (claimed >= GameConfig::Instance()->SoftGuideTaskRewardCount) {
        record.SetGuideData(EnumName(id), kDone);
        // GuideOver clears guideNow, so the check below lets this call through; the kDone written
        // above is what stops the hint from starting again.
        if (guideNow == id) GuideOver(true);
    }
    if (guideNow != SoftGuideId::None || PellixNoviceManager::IsGuidePlaying() ||
        PellixNoviceManager::IsStartNoviceNotComplete())
        return;
    if (record.GetGuideData(EnumName(id)) != kDone && CouldUseTaskHint()) StartGuide(id);
}

void PellixSoftGuideManager::StartGuide(SoftGuideId id) {
    Log::Info(fmt::format(" SoftGuideManager StartGuide:{} ", EnumName(id)));
    guideNow = id;
}

void PellixSoftGuideManager::GuideOver(bool changeGuideFlag) {
    Log::Info(fmt::format(" SoftGuideManager GuideOver changeGuideFlag:{} ", changeGuideFlag));
    if (guideNow != SoftGuideId::None && changeGuideFlag) {
        PellixRecordManager::Data()->SetGuideData(EnumName(guideNow), kDone);
        PellixRecordManager::Instance()->Save();
    }
    // Cleared last, because its name is the key the mark is saved under.
    guideNow = SoftGuideId::None;
}

}  // namespace Pellix
