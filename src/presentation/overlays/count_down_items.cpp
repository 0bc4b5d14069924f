/*
 * Drives the gauges over counters and customers, and the countdown over building sites. Init gives
 * a gauge its target, and each update then asks the subclass for Progress; once there is none, the
 * gauge blanks itself and drops the target until the next Init. A tap passes through
 * OnSpeedUpClick to the subclass's SpeedUp. The building item works apart from this: it checks the
 * completion time at intervals and switches itself off once that has passed.
 */
#include "presentation/overlays/count_down_items.h"

#include "data/config/cinema_rows.h"
#include "data/save/record_manager.h"
#include "data/settings/audio_config.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/facility_controller.h"

namespace Pellix {
namespace {

constexpr float kBuildingCheckInterval = 0.3f;

}  // namespace

REGISTER_COMPONENT(CountDownGauge);
REGISTER_COMPONENT(PellixQueueCountDownItem);
REGISTER_COMPONENT(PellixInteractionCountDownItem);
REGISTER_COMPONENT(PellixBuildingCountDownItem);

void CountDownGauge::OnCreate() {
    speedUpBtn->OnClick(this, &CountDownGauge::OnSpeedUpClick);
    // Brings both fills in step with quickPass, since OnUpdate touches them only when the pass
    // changes.
    OnSwitchQuickAccess(false);
}

void CountDownGauge::ShowAt(Vec3 position) {
    Object().SetPosition(position);
    SetActive(true);
    SetShown(true);
}

// The button goes with the picture, or a blank gauge would swallow taps meant for the building behind it.
void CountDownGauge::SetShown(bool shown) {
    isShown = shown;
    speedUpBtn->SetActive(shown);
    bg->SetColor(kWhite.WithAlpha(shown ? 1 : 0));
    // Emptied so that a gauge used again does not start with the progress of its last target.
    fillImageGreen->SetFillAmount(0);
    fillImageBlue->SetFillAmount(0);
}

void CountDownGauge::OnSwitchQuickAccess(bool isQuick) {
    quickPass = isQuick;
    fillImageBlue->SetActive(isQuick);
    fillImageGreen->SetActive(!isQuick);
}

void CountDownGauge::OnUpdate() {
    if (!isShown) return;
    const std::optional<float> progress = Progress();
    if (!progress) {
        // From here on OnUpdate returns early, so Progress is not asked again until ShowAt.
        SetShown(false);
        return LetGo();
    }
    const bool isQuick = PellixRecordManager::Data()->GetCurrentGameLevelRecordData().IsQuickPassActive();
    if (isQuick != quickPass) OnSwitchQuickAccess(isQuick);
    (quickPass ? fillImageBlue : fillImageGreen)->SetFillAmount(*progress);
}

void CountDownGauge::OnSpeedUpClick() {
    // The target may have finished since the last update. Progress also checks the reference,
    // which SpeedUp dereferences without a check of its own.
    if (!isShown || !Progress()) return;
    AudioManager::PlaySound(AudioConfig::Instance()->ProgressSpeedUp);
    SpeedUp();
}

void PellixQueueCountDownItem::Init(Ref<PellixFacilityController> served) {
    facility = served;
    ShowAt(facility->WorldUIPosition()->Position());
}

std::optional<float> PellixQueueCountDownItem::Progress() const {
    // The reference is tested before anything is read through it, and the zero duration is ruled
    // out because the next line divides by it. With 3 of 12 seconds elapsed the gauge stands at
    // 0.25.
    if (!facility || facility->District->IsBuilding() || !facility->IsActiveSelf() || facility->QueueTimeDuration == 0)
        return std::nullopt;
    return facility->QueueTimeElapsed / facility->QueueTimeDuration;
}

void PellixQueueCountDownItem::SpeedUp() const { facility->QueueTimeSpeedUp(0); }

void PellixInteractionCountDownItem::Init(Ref<PellixCustomerController> user) {
    customer = user;
    ShowAt(customer->InteractionUIPosition()->Position());
}

std::optional<float> PellixInteractionCountDownItem::Progress() const {
    // A customer who has been switched off ends the gauge, even with time left.
    if (!customer || !customer->IsActiveSelf() || customer->InteractiveTimeDuration() == 0) return std::nullopt;
    return customer->InteractiveTimeElapsed() / customer->InteractiveTimeDuration();
}

void PellixInteractionCountDownItem::SpeedUp() const { customer->PellixCustomerControllerInteractionTimeSpeedUp(0); }

void PellixBuildingCountDownItem::Init(Ref<PellixFacilityController> site) {
    facility = site;
    lastCheckTime = 0;
    Object().SetPosition(facility->WorldUIPosition()->Position());
    SetActive(true);
    // Fills in the text and bar at once, rather than after the first interval.
    Refresh();
}

void PellixBuildingCountDownItem::OnUpdate() {
    lastCheckTime += Time::Delta();
    if (lastCheckTime <= kBuildingCheckInterval) return;
    lastCheckTime = 0;
    if (!facility || DateTime::Now() > facility->District->Record->BuildCompleteTime) return SetActive(false);
    Refresh();
}

void PellixBuildingCountDownItem::Refresh() {
    // Taken from the clock each time rather than counted down, so uneven frames cannot make it
    // drift.
    const int secondsLeft =
        TruncToInt((facility->District->Record->BuildCompleteTime - DateTime::Now()).TotalSeconds());
    // Init refreshes without comparing the completion time, so the seconds can be negative here;
    // the text then shows zero.
    countDownText->SetText(PellixUIManager::GetCDStringRemoveZero(std::max(secondsLeft, 0)));
    // The bar grows as the time runs out: 30 seconds left of 120 fill it to 0.75.
    fillImage->SetFillAmount(1 - static_cast<float>(secondsLeft) / facility->LevelInfo().UpCostTime);
}

}  // namespace Pellix
