/*
 * Drives the game through a Session by tapping what is visible, and lets the game settle before it
 * judges or acts on a page. ReturnTo is the loop on top: each round it asks what is in front, then
 * follows the tutorial, dismisses the top page or waits. While a tutorial guide plays, taps by
 * path and page checks both answer false, so callers must allow for that.
 */
#include "playtest/hands.h"

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "playtest/session.h"
#include "playtest/ui_probe.h"
#include "simulation/game/game_level_manager.h"
#include "tutorial/novice_manager.h"

using namespace Pellix;

namespace Playtest {
namespace {

constexpr double kSettleSeconds = 15;
// About as fast as a thumb.
constexpr double kTapSeconds = 0.2;
constexpr int kMostDismissals = 40;

// These never stand in the way.
constexpr std::string_view kBackgroundPages[] = {"MainInfoBarPage", "TaskPopDialog"};
// Taking a reward or sitting through a box comes before closing; Back is the last resort.
constexpr std::string_view kWaysOut[] = {"btnReward", "rewardBtn", "btnSkip", "btnOkAgain", "closeBtn", "btnClose"};

// The last open page that is not a background one, or null when only background pages are open.
Ref<PellixUIBasePage> TopPage() {
    Ref<PellixUIBasePage> top;
    for (const Ref<PellixUIBasePage>& page : PellixUIManager::OpenPages())
        if (std::ranges::count(kBackgroundPages, page->Name()) == 0) top = page;
    return top;
}

bool IsStill() {
    return PellixGameLevelManager::isLevelLoaded && PellixUIManager::IsInputOn() &&
           std::ranges::none_of(PellixUIManager::OpenPages(),
                                [](const auto& page) { return !IsInputOn(page->Object()); });
}

}  // namespace

// A playing guide ends the wait too, even with input off, so callers check for one afterwards.
void Hands::Settle() {
    if (!session.RunUntil([] { return IsStill() || PellixNoviceManager::IsGuidePlaying(); }, kSettleSeconds))
        throw Failure("input stays off");
}

bool Hands::Tap(std::string_view path) {
    Settle();
    if (PellixNoviceManager::IsGuidePlaying()) return false;
    return std::ranges::any_of(FindAllVisible(path), [this](const Ref<GameObject>& object) { return Tap(*object); });
}

bool Hands::Tap(GameObject& object) {
    if (const Button* button = object.Query<Button>(); button && !button->Interactable()) return false;
    // Revealing may move the object, so its point is looked up again afterwards.
    if (!TapPoint(object)) Reveal(object);
    const std::optional<Vec2> point = TapPoint(object);
    if (!point) return false;
    session.Tap(*point);
    session.Wait(kTapSeconds);
    return true;
}

// Success means that MainPage is no longer on top, which includes a guide having started.
bool Hands::TapDistrict(int id) {
    session.Run(fmt::format("tap-district {}", id));
    session.Wait(kTapSeconds);
    return !IsOn("MainPage");
}

bool Hands::IsOn(std::string_view pageName) {
    Settle();
    return !PellixNoviceManager::IsGuidePlaying() && TopPage() && TopPage()->Name() == pageName;
}

bool Hands::IsLeftLessonPlaying() const {
    return !leftLesson.empty() && PellixNoviceManager::IsGuidePlaying() &&
           PellixNoviceManager::Instance()->GetCurPhase()->Name() == leftLesson;
}

bool Hands::ReturnTo(std::string_view pageName) {
    for (int tries = 0; tries < kMostDismissals; ++tries) {
        if (IsOn(pageName)) return true;
        // This must precede the guide command below, which would otherwise play the lesson that
        // was left for others.
        if (IsLeftLessonPlaying()) return false;
        // Asked after the wanted page, so that ReturnTo("MainPage") gives true here and not false.
        if (IsOn("MainPage")) return false;
        if (PellixNoviceManager::IsGuidePlaying())
            session.Run("guide");
        else if (const Ref<PellixUIBasePage> page = TopPage())
            Dismiss(*page);
        else
            session.Wait(kTapSeconds);
    }
    throw Failure(fmt::format("there is no way back from {}", TopPage() ? TopPage()->Name() : "an empty screen"));
}

void Hands::Dismiss(const PellixUIBasePage& page) {
    // A copy: a tap may close the page.
    const std::string name = page.Name();  // NOLINT(performance-unnecessary-copy-initialization)
    for (const std::string_view button : kWaysOut)
        if (Tap(fmt::format("{}/{}", name, button))) return;
    // The page may have been waiting for something of its own to end.
    session.Wait(kTapSeconds);
    // Back is pressed only if the same page is still on top and no guide has started meanwhile.
    if (IsOn(name)) session.Back();
}

}  // namespace Playtest
