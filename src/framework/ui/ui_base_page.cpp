/*
 * Runs a page through opening and closing: input is locked, a trigger starts the animation, and
 * after a fixed wait a final step unlocks input and raises the completion signal. Both directions
 * share Animate, which is handed the step to finish with. A pop-up also takes a dimming background
 * from PellixUIManager, holds it in popUpBg while it shows, and gives it up once closed.
 */
#include "framework/ui/ui_base_page.h"

#include "data/settings/audio_config.h"
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "framework/tween/tween_extensions.h"
#include "framework/ui/ui_manager.h"
#include "ui/main/tips/ui_effect_manager.h"

namespace PellixQuenby {
namespace {

constexpr float kDimAlpha = 0.93f;
constexpr float kDimSeconds = 0.3f;

}  // namespace

REGISTER_COMPONENT(PellixUIBasePage);

void PellixUIBasePage::Init() {
    if (!canvas) canvas = GetComponent<Canvas>();
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (!animator && (animator = GetComponent<Animator>())) animator->SetUnscaled();
}

// The canvas is unset until Init, so a page that was never initialised counts as closed and
// OnClose leaves it alone.
bool PellixUIBasePage::IsOpened() const { return IsActiveSelf() && canvas && canvas->IsEnabled(); }

void PellixUIBasePage::OnOpen() {
    // On a first opening this runs before Init, so a listener may find no canvas or animator yet.
    OnOpenStart();
    Init();
    if (!canvas) return;
    isClosing = false;
    SetActive(true);
    SetTouchable(false);
    if (IsPopUp) TakeBackground();
    Animate("Open", &PellixUIBasePage::OnOpenDone);
}

void PellixUIBasePage::OnClose() {
    if (!IsOpened()) return;
    isClosing = true;
    OnCloseStart();
    SetTouchable(false);
    // Without an animator, Animate finishes at once and releases the background, so a fade would
    // have no time to show.
    if (animator && popUpBg) FadeBackground(0);
    Animate("Close", &PellixUIBasePage::OnCloseDone);
}

void PellixUIBasePage::OnOpenDone() {
    SetTouchable(true);
    OnOpenComplete();
}

void PellixUIBasePage::OnCloseDone() {
    ReleaseBackground();
    SetActive(false);
    // The shared flag must come back on although this page is now hidden, or the rest of the
    // interface would stay locked.
    SetTouchable(true);
    OnCloseComplete();
}

void PellixUIBasePage::SetTouchable(bool touchable) {
    PellixUIManager::CanvasGroup->SetBlocksRaycasts(touchable);
    canvasGroup->SetBlocksRaycasts(touchable);
}

void PellixUIBasePage::Animate(std::string_view trigger, void (PellixUIBasePage::*onDone)()) {
    if (!animator) return (this->*onDone)();
    animator->SetEnabled(true);
    animator->SetTrigger(trigger);
    // Drops a wait still pending, so a page closed halfway through opening never reaches
    // OnOpenDone.
    StopAllRoutines();
    StartRoutine(AwaitAnimation(onDone));
}

// Every page takes the same time, however long its animation is.
Routine PellixUIBasePage::AwaitAnimation(void (PellixUIBasePage::*onDone)()) {
    co_await waitForSecondsRealtime();
    (this->*onDone)();
}

void PellixUIBasePage::TakeBackground() {
    ReleaseBackground();
    popUpBg = PellixUIManager::GetPopUpBg();
    InitSortingOrder();
    popUpBg->Object().SetSiblingIndex(Object().SiblingIndex());
    popUpBg->SetAlpha(0);
    FadeBackground(kDimAlpha);
}

void PellixUIBasePage::FadeBackground(float alpha) {
    // A page closed while still dimming would otherwise have two tweens driving the same alpha.
    if (backgroundFade) backgroundFade->Kill();
    backgroundFade = TweenExtensions::MDOFade(popUpBg, alpha, kDimSeconds, true);
}

// The fade ends here too, or it would go on under the next pop-up to take this background.
void PellixUIBasePage::ReleaseBackground() {
    if (!popUpBg) return;
    if (backgroundFade) backgroundFade->Kill();
    popUpBg->SetAlpha(0);
    std::exchange(popUpBg, nullptr)->SetActive(false);
}

void PellixUIBasePage::InitSortingOrder() {
    // Page orders rise by two, which leaves a slot between: with the root at 0, the first pop-up
    // gets 3 and its dimming 2, the next 5 and 4.
    if (popUpBg) popUpBg->GetComponent<Canvas>()->SetSortingOrder(canvas->SortingOrder() - 1);
}

void PellixUIBasePage::OnCloseClick() {
    PlayCloseSound();
    OnClose();
}

void PellixUIBasePage::CloseWith(Ref<Button> button, Sparkle sparkle) {
    if (sparkle == Sparkle::Yes) button->OnClick(this, [button] { PlayCloseEffect(*button); });
    button->OnClick(this, &PellixUIBasePage::OnCloseClick);
    OnBack(this, &PellixUIBasePage::OnCloseClick);
}

void PellixUIBasePage::PlayClickSound() { AudioManager::PlaySound(AudioConfig::Instance()->ClickUI); }
void PellixUIBasePage::PlayCloseSound() { AudioManager::PlaySound(AudioConfig::Instance()->CloseUI); }

void PellixUIBasePage::PlayCloseEffect(const Button& button) {
    Pellix::PellixUIEffectManager::Instance()->PlayEffect(Pellix::UIEffectId::close_btn,
                                                          button.GetRect().ScreenPoint());
}

}  // namespace PellixQuenby
