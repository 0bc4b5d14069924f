/*
 * Polls for a rewarded video every few seconds until one is ready, then stops asking until the
 * button is pressed or enabled again. Each check sets the icons, the interactable state, the
 * animator and the shine together.
 */
#include "store/ads/ad_button.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"
#include "store/ads/ads_manager.h"

namespace Pellix {
namespace {

constexpr double kCheckInterval = 3;

}  // namespace

REGISTER_COMPONENT(AdButton);

void AdButton::OnCreate() { OnClick(this, &AdButton::OnAdClick); }

void AdButton::OnEnable() {
    isVideoReady = false;
    if (adEnabled) CheckVideoState();
}

void AdButton::OnUpdate() {
    if (adEnabled && !isVideoReady && Time::RealTime() - lastCheckTime >= kCheckInterval) CheckVideoState();
}

void AdButton::OnAdClick() {
    // A press counts the video as used and restarts the interval, so a button that stays enabled
    // is locked for at least 3 seconds before the next check.
    if (adEnabled) ShowReadiness(false);
}

void AdButton::CheckVideoState() {
    // Comes first because it sets isVideoReady, which the two steps below read.
    ShowReadiness(AdsManager::IsRewardVideoReady());
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetEnabled(isVideoReady);
    SetShiny(isVideoReady);
}

void AdButton::ShowReadiness(bool isReady) {
    lastCheckTime = Time::RealTime();
    isVideoReady = isReady;
    adIcon->SetActive(isReady);
    if (loadingIcon) loadingIcon->SetActive(!isReady);
    SetInteractable(isReady);
}

void AdButton::SetShiny(bool on) {
    if (shines && GetImage()) GetImage()->SetShine(on);
}

void AdButton::SetAdEnabled(bool value) {
    adEnabled = value;
    adIcon->SetActive(value);
    if (loadingIcon) loadingIcon->SetActive(value);
}

}  // namespace Pellix
