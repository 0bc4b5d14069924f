/*
 * Drives a lesson from start to finish: ExecutePhase makes a phase current and runs its first
 * step, PostExecute passes the done signal to the current step, and NextStep moves on or, past the
 * last step, ends the phase. Finishing and skipping both go through LeavePhase, which records
 * completion and saves. While guidePlaying is set no other phase starts; once it is cleared,
 * PostExecute and Skip do nothing. curPhase stays set afterwards, since the code that follows
 * LeavePhase still reads it.
 */
#include "tutorial/novice_manager.h"

#include <fmt/format.h>

#include "data/save/record_manager.h"
#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/build_config.h"
#include "framework/debug/debug_gui.h"
#include "framework/debug/gm_manager.h"
#include "framework/ui/ui_manager.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/facilities/kinds/entrance_controller.h"
#include "simulation/game/game_time_manager.h"
#include "store/analytics/analytics_manager.h"
#include "store/service_config.h"
#include "tutorial/dialog_manager.h"
#include "tutorial/guide_manager.h"
#include "tutorial/novice_npc_renderer.h"
#include "tutorial/steps/step_base.h"
#include "ui/main/hud/main_page.h"

namespace Pellix {
namespace {

// Also false when there is no record data, so nothing counts as outstanding before there is a
// record to mark.
bool IsNotComplete(const std::string& phase) {
    return PellixRecordManager::Data() && !PellixRecordManager::Data()->IsComplete(phase);
}

// A phase with GameLevelID 1 passes only while the current level is 1; one with -1 passes on any
// level.
bool IsForThisCinema(const NovicePhase& phase) {
    return phase.GameLevelID == NovicePhase::kAnyLevel ||
           phase.GameLevelID == PellixRecordManager::Data()->currentGameLevelID;
}

Ref<PellixMainPage> OpenMainPage() {
    const Template& page = UIConfig::Instance()->MainPage;
    return PellixUIManager::IsOpened(page) ? PellixUIManager::GetPage<PellixMainPage>(page) : nullptr;
}

void PlayGameMusic() { AudioManager::PlayMusic(AudioConfig::Instance()->GetRandomMusic()); }

}  // namespace

REGISTER_COMPONENT(NovicePhase);
REGISTER_COMPONENT(PellixNoviceManager);

void NovicePhase::OnCreate() {
    // A step's index is its place in this search. Inactive children count too, so a step switched
    // off in the scene keeps its number.
    noviceSteps = Object().GetComponentsInChildren<PellixNoviceStepBase>(Inactive::Include);
    for (const auto& step : noviceSteps) step->SetActive(false);
    SetActive(false);
}

PellixNoviceStepBase& NovicePhase::GetStep(int index) const { return *noviceSteps.at(index); }

void PellixNoviceManager::Init() {
    // The flag is static, so it would otherwise carry over from an earlier instance.
    guidePlaying = false;
    NoviceNPCRenderer::Instance()->Hide();
    if (BuildConfig::IsDebug()) GMManager::OnDrawInstruct.Add(this, &PellixNoviceManager::DrawDebugRows);
}

bool PellixNoviceManager::IsStartNoviceNotComplete() { return IsNotComplete("StartPhase"); }

bool PellixNoviceManager::IsExCashPhaseNoviceNotComplete() { return IsNotComplete("ExCashPhase"); }

bool PellixNoviceManager::IsPending(Ref<NovicePhase> phase) {
    // In this order a null phase is never read, and the level is compared only once the record is
    // known to exist.
    return phase && IsNotComplete(phase->Name()) && IsForThisCinema(*phase);
}

void PellixNoviceManager::ExecutePhase(Ref<NovicePhase> phase, int startStep) {
    if (guidePlaying || !phase || !IsForThisCinema(*phase)) return;
    if (!IsNotComplete(phase->Name())) return SetActive(false);

    if (const Ref<PellixMainPage> page = OpenMainPage()) page->HideTaskFinger();
    MLog::Log("PellixNoviceManager", "执行新手引导：" + phase->Name());
    // Set before the first step runs, so that a done signal sent from within Execute already gets
    // through PostExecute.
    guidePlaying = true;
    SetActive(true);
    curPhase = phase;
    curStep = startStep;
    phase->SetActive(true);
    ExecuteStep(startStep);
    NoviceNPCRenderer::Instance()->Show();
    // Only the start phase is worth replaying after a quit.
    if (phase != StartPhase) PellixRecordManager::Data()->SetComplete(phase->Name(), true);
}

void PellixNoviceManager::ExecuteStep(int step) {
    // The start phase stays incomplete until it is left, so its steps stop once the record says
    // otherwise. Other phases are marked complete as soon as they begin, so the same test would
    // block each step after their first.
    if (step < 0 || step >= curPhase->Steps() || (curPhase == StartPhase && !IsStartNoviceNotComplete())) return;
    curStep = step;
    PellixGuideManager::Instance()->Hide();
    curPhase->GetStep(step).Execute();
}

void PellixNoviceManager::PostExecute() {
    if (guidePlaying) curPhase->GetStep(curStep).PostExecute();
}

void PellixNoviceManager::NextStep() {
    if (curStep + 1 >= curPhase->Steps()) return EndPhase();
    // This moves curStep, so the report names the step just begun: in a phase named ExCashPhase,
    // going from step 1 to 2 sends "ExCashPhase_21", while ending on step 2 sends "ExCashPhase_2".
    ExecuteStep(curStep + 1);
    // The funnel's reports rely on this trailing digit.
    ReportStep("1");
}

void PellixNoviceManager::EndPhase() {
    LeavePhase();
    if (curPhase == StartPhase) {
        PlayGameMusic();
        AnalyticsManager::AdjustSetEvent(ServiceConfig::Instance()->tutorialDoneToken);
        AnalyticsManager::FirebaseEvent("teach_1");
        if (const Ref<PellixMainPage> page = OpenMainPage()) page->ShowTaskFinger();
    }
    if (curPhase == ExCashPhase) AnalyticsManager::FirebaseEvent("teach_2");
    ReportStep("");
}

void PellixNoviceManager::LeavePhase() {
    guidePlaying = false;
    // Must come before Save below: the header's rule is that nothing is saved while the start
    // phase is incomplete.
    PellixRecordManager::Data()->SetComplete(curPhase->Name(), true);
    Time::SetScale(1);
    PellixGuideManager::Instance()->Hide();
    SetActive(false);
    NoviceNPCRenderer::Instance()->Hide();
    PellixRecordManager::Instance()->Save();
}

void PellixNoviceManager::Skip() {
    if (!guidePlaying) return;
    // The step is switched off without its PostExecute, so input, camera, clock and spawning are
    // handed back one by one below.
    curPhase->GetStep(curStep).SetActive(false);
    LeavePhase();
    PellixDialogManager::Instance()->Hide();
    PellixGuideManager::Instance()->PassEventEnable = true;
    PellixGuideManager::Instance()->DragEnable = false;
    PellixCameraController::Instance()->StopFollow();
    PellixCameraController::Instance()->SetInputDisable(false);
    PellixGameTimeManager::Pause = false;
    PellixEntranceController::CanSpawn = true;
    if (curPhase == StartPhase) PlayGameMusic();
    // Unlike OpenMainPage, this does not ask whether the page is open, so the buttons are restored
    // on a closed one too.
    if (const auto page = PellixUIManager::GetPage<PellixMainPage>(UIConfig::Instance()->MainPage))
        for (const char* button : {"MovieBtn", "ScreeningRoomBtn", "TaskBtn", "ShopBtn", "MovieTaskBtn"})
            page->SetBtnState(button, true);
}

void PellixNoviceManager::ReportStep(std::string_view suffix) const {
    AnalyticsManager::ThinkingTrackDic("guide",
                                       {{"popup_id", fmt::format("{}_{}{}", curPhase->Name(), curStep, suffix)}});
}

void PellixNoviceManager::DrawDebugRows() {
    constexpr float kGap = 5;
    DebugGui::Space(kGap);
    // Skip returns at once when no phase runs, so the button needs no check of its own.
    if (DebugGui::Button("跳过新手引导")) Skip();
    DebugGui::Space(kGap);
}

}  // namespace Pellix
