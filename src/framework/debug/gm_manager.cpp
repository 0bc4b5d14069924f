/*
 * Refreshes a frame-rate label and, while the window is open, redraws the current tab each frame
 * through DebugGui. Init puts the canvas up in a debug build, and OnCreate then connects the
 * button and the log listener. The button toggles the window together with a pop-up background.
 * Other classes add their rows to the Instruct tab through OnDrawInstruct.
 */
#include "framework/debug/gm_manager.h"

#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/core/scenes_manager.h"
#include "framework/core/time_manager.h"
#include "framework/debug/debug_colors.h"
#include "framework/debug/debug_gui.h"
#include "framework/debug/info_tabs.h"
#include "framework/ui/ui_manager.h"

namespace PellixQuenby {
namespace {

constexpr int kBackgroundOrder = 32700;
constexpr float kBackgroundAlpha = 0.8f;
constexpr float kPoorFps = 20, kFairFps = 40;

}  // namespace

REGISTER_COMPONENT(GMManager);

void GMManager::Init() {
    if (BuildConfig::IsDebug()) Template("UI/GMCanvas").Instantiate();
}

void GMManager::OnCreate() {
    Object().KeepAcrossScenes();
    window->SetActive(false);
    // Hides the whole pane around the label, not just the text. The button in DrawInstruct toggles
    // the same pane later.
    fps->Object().Parent()->SetActive(BuildConfig::IsDebug() && !BuildConfig::Instance()->IsScreenShotMode);
    gmButton->SetActive(BuildConfig::IsDebug());
    gmButton->OnClick(this, &GMManager::OnGMClick);
    Log::OnMessage().Add(this, [this](Log::Severity severity, std::string_view line) { log.Add(severity, line); });
}

void GMManager::OnUpdate() {
    UpdateFpsLabel();
    if (window->IsActiveSelf()) ExpansionGUIWindow();
}

void GMManager::UpdateFpsLabel() {
    if (Time::RealTime() - lastDisplayFPSTime <= 1) return;
    lastDisplayFPSTime = Time::RealTime();
    const float rate = TimeManager::FPS();
    fps->SetText("FPS: " + ToString(rate, "F1"));
    // 19.9 is red, 20 up to just under 40 is yellow, and 40 or more is green.
    fps->SetColor(rate < kPoorFps ? DebugColors::kRed : rate < kFairFps ? DebugColors::kYellow : DebugColors::kGreen);
}

void GMManager::OnGMClick() {
    // Outside the level scene a click does nothing at all, so it does not close an open window
    // either.
    if (!ScenesManager::IsLoaded(ScenesManager::LevelSceneName)) return;
    debugType = DebugType::Instruct;
    window->SetActive(!window->IsActiveSelf());
    // The held background is let go on each toggle, whichever way it goes, and opening then asks
    // for one again.
    if (bgCanvas) std::exchange(bgCanvas, nullptr)->SetActive(false);
    if (!window->IsActiveSelf()) return;

    bgCanvas = PellixUIManager::GetPopUpBg();
    bgCanvas->GetComponent<Canvas>()->SetSortingOrder(kBackgroundOrder);
    bgCanvas->SetAlpha(kBackgroundAlpha);
}

// Tests where the press began, not where the pointer is now, so a drag may leave the strip.
bool GMManager::WantsDrag(const PointerEvent& event) { return titleStrip->ContainsScreenPoint(event.pressPosition); }

void GMManager::OnDrag(const PointerEvent& event) {
    // Turns a screen distance into canvas units: at a scale factor of 2, a drag of 10 moves the
    // window by 5.
    window->SetAnchoredPosition(window->AnchoredPosition() + event.delta / UiCamera::ScaleFactor());
}

void GMManager::ExpansionGUIWindow() {
    using enum DebugType;
    const DebugGui::Area body(windowBody);
    DrawTabButton(Instruct);
    {
        // The row ends with this block, so the space and the tab's contents below go into the body
        // and not beside the buttons.
        const DebugGui::Row row;
        for (const DebugType type : {Console, System, Screen, Quality, Environment}) DrawTabButton(type);
    }
    DebugGui::Space(10);
    switch (debugType) {
        case Instruct: return DrawInstruct();
        case Console: return log.Draw();
        case System: return InfoTabs::DrawSystem();
        case Screen: return InfoTabs::DrawScreen();
        case Quality: return InfoTabs::DrawQuality();
        case Environment: return InfoTabs::DrawEnvironment();
    }
}

void GMManager::DrawTabButton(DebugType type) {
    // A tap takes effect before the switch in ExpansionGUIWindow, so the new tab's contents are
    // drawn in the same pass.
    if (DebugGui::Button(EnumName(type), DebugColors::Tint(type == debugType))) debugType = type;
}

void GMManager::DrawInstruct() {
    const DebugGui::ScrollBox box;
    DebugGui::Space(10);
    GameObject& fpsPane = *fps->Object().Parent();
    if (DebugGui::Button("显示/隐藏FPS")) fpsPane.SetActive(!fpsPane.IsActiveSelf());
    OnDrawInstruct();
}

}  // namespace PellixQuenby
