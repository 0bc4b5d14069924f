#include "presentation/lighting/day_night_manager.h"

#include "data/save/record_manager.h"
#include "engine/scene/registry.h"

namespace Pellix {
namespace {

constexpr int kMinutesPerHour = 60, kMinutesPerDay = 24 * kMinutesPerHour;
// The gap between these keeps the lamps from flickering at dusk.
constexpr float kDayBelow = 0.2f, kNightAbove = 0.8f;

}  // namespace

REGISTER_COMPONENT(PellixDayNightManager);
REGISTER_COMPONENT(PellixDayNightSwitchItem);

void PellixDayNightManager::Init() {
    ShaderGlobals::Current().maskMap = maskMap;
    ShaderGlobals::Current().maskHalfLength = maskHalfLength / 2;
    CurState = PellixDayNightState::Day;
    // From full strength, since the last cinema may have left the shared material half faded.
    const auto fadeLamps = [this](float alpha) { streetLamp->color.a = alpha; };
    lampTween = Tweens::Float(this, 1, streetLampAnimAlpha, streetLampAnimDuration, fadeLamps).SetYoyo().Pause();
    isInitted = true;
    OnUpdate();
}

void PellixDayNightManager::OnUpdate() {
    if (!isInitted) return;
    const auto& record = *PellixRecordManager::Data();
    const int minute = record.GameHour * kMinutesPerHour + record.GameMinute;
    if (std::exchange(shownMinute, minute) != minute) SetNightColor(static_cast<float>(minute) / kMinutesPerDay);
}

void PellixDayNightManager::SetNightColor(float dayFraction) {
    const float ratio = nightRatioCurve.Evaluate(dayFraction);
    ShaderGlobals::Current().nightColor = colorGradient.Evaluate(dayFraction);
    ShaderGlobals::Current().nightRatio = ratio;
    if (ratio < kDayBelow) {
        CurState = PellixDayNightState::Day;
        lampTween.Pause();
    } else if (ratio > kNightAbove) {
        CurState = PellixDayNightState::Night;
        lampTween.Play();
    }
}

void PellixDayNightSwitchItem::SetFollowing(bool follows) {
    isActiveAll = follows;
    if (items) items->SetActive(follows);
}

void PellixDayNightSwitchItem::OnUpdate() {
    if (isActiveAll && items) items->SetActive(PellixDayNightManager::CurState == PellixDayNightState::Night);
}

}  // namespace Pellix
