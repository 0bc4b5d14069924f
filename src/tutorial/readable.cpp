#include "tutorial/readable.h"

#include "data/settings/ui_config.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "tutorial/dialog_manager.h"
#include "tutorial/guide_manager.h"
#include "tutorial/novice_manager.h"

namespace Pellix {
namespace {

constexpr float kBackdropShare = 0.9f;  // Of the screen's width and height.

// The part of it that neither the screen's edge nor a list's window cuts off.
Rect Showing(const Component& part, Rect onScreen) {
    onScreen = onScreen.Intersection({{0, 0}, PellixUIManager::ScreenSize()});
    for (Ref<GameObject> each = &part.Object(); each; each = each->Parent())
        if (auto* window = each->Query<RectMask>()) onScreen = onScreen.Intersection(window->GetRect().ScreenRect());
    return onScreen;
}

}  // namespace

std::vector<Ref<PellixUIBasePage>> PagesInView() {
    const Ref<PellixUIBasePage> focused = PellixUIManager::FocusedPage();
    if (!focused) return {};
    std::vector<Ref<PellixUIBasePage>> pages{focused};
    // The main page is open over the city, and so leaves the info bar in view.
    const Template& infoBar = UIConfig::Instance()->MainInfoBarPage;
    const Ref<PellixUIBasePage> bar = PellixUIManager::GetPage(infoBar);
    if (bar && PellixUIManager::IsOpened(infoBar) &&
        focused == PellixUIManager::GetPage(UIConfig::Instance()->MainPage))
        pages.push_back(bar);
    return pages;
}

std::vector<Rect> ReadableInFocus() {
    std::vector<Rect> found;
    for (const Ref<PellixUIBasePage>& page : PagesInView()) {
        for (const Ref<Text>& text : page->Object().GetComponentsInChildren<Text>()) {
            const Rect ink = text->InkRect(), laidOut = text->GetRect().LaidOutRect(),
                       shown = text->GetRect().ScreenRect();
            if (ink.IsEmpty() || laidOut.IsEmpty() || !text->IsEnabled()) continue;
            const Vec2 scale = shown.Size() / laidOut.Size();
            found.push_back(Showing(
                *text, {shown.min + (ink.min - laidOut.min) * scale, shown.min + (ink.max - laidOut.min) * scale}));
        }
        // A backdrop that closes the page on a tap is no button to read; one that is off for now still shows.
        const Vec2 screen = PellixUIManager::ScreenSize() * kBackdropShare;
        for (const Ref<Selectable>& button : page->Object().GetComponentsInChildren<Selectable>())
            if (const Rect shown = button->GetRect().ScreenRect();
                shown.Width() < screen.x || shown.Height() < screen.y)
                found.push_back(Showing(*button, shown));
    }
    std::erase_if(found, [](const Rect& each) { return each.IsEmpty(); });
    return found;
}

bool IsUnderGuide(const Rect& onScreen) {
    if (!PellixNoviceManager::IsGuidePlaying() || onScreen.IsEmpty()) return false;
    const auto meets = [&](const Rect& each) { return !each.Intersection(onScreen).IsEmpty(); };
    return meets(PellixGuideManager::Instance()->HandArea()) ||
           std::ranges::any_of(PellixDialogManager::Instance()->Shown(), meets);
}

}  // namespace Pellix
