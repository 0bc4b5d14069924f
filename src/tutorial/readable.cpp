#include "tutorial/readable.h"

#include "data/settings/ui_config.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_manager.h"
#include "presentation/overlays/world_ui.h"
#include "tutorial/dialog_manager.h"
#include "tutorial/guide_manager.h"
#include "tutorial/novice_manager.h"

namespace Pellix {
namespace {

constexpr float kBackdropShare = 0.9f;  // Of the screen's width and height.

// A text or button, and the list windows that it lies in.
template <class T>
struct Part {
    Ref<T> part;
    std::vector<Ref<RectMask>> windows;
};

// What a page holds that the player may read or press. The search for it goes through every object of the page, so it
// is kept while the page's tree stands as it was: the same objects in the same order, each as active as it was and
// with the components it had.
struct Found {
    struct Node {
        Lifetime object;
        uint32_t components = 0;
        int children = 0;
        bool isActive = false;
    };
    std::vector<Node> tree;
    std::vector<Part<Text>> texts;
    std::vector<Part<Selectable>> buttons;
};

Found::Node NodeOf(const GameObject& object) {
    return {object.GetLifetime(), object.ComponentsRevision(), object.ChildCount(), object.IsActiveInHierarchy()};
}

bool IsSame(const Found::Node& node, const GameObject& object) {
    return node.object == object.GetLifetime() && node.components == object.ComponentsRevision() &&
           node.children == object.ChildCount() && node.isActive == object.IsActiveInHierarchy();
}

// Depth first in child order, as a search for components goes, and past no inactive object.
void Search(const GameObject& object, Found& found, std::vector<Ref<RectMask>>& windows) {
    found.tree.push_back(NodeOf(object));
    if (!object.IsActiveInHierarchy()) return;
    const Ref<RectMask> window = object.GetComponent<RectMask>();
    if (window) windows.push_back(window);
    for (const auto& component : object.Components()) {
        if (auto* text = dynamic_cast<Text*>(component.get())) found.texts.push_back({text, windows});
        if (auto* button = dynamic_cast<Selectable*>(component.get())) found.buttons.push_back({button, windows});
    }
    for (const auto& child : object.ChildSpan()) Search(*child, found, windows);
    if (window) windows.pop_back();
}

bool Stands(const GameObject& object, const std::vector<Found::Node>& tree, size_t& at) {
    if (at >= tree.size() || !IsSame(tree[at++], object)) return false;
    if (!object.IsActiveInHierarchy()) return true;
    for (const auto& child : object.ChildSpan())
        if (!Stands(*child, tree, at)) return false;
    return true;
}

// The objects above the page come first, for the windows that they may hold.
const Found& FoundOn(const GameObject& page, Found& kept) {
    std::vector<Ref<GameObject>> above;
    for (Ref<GameObject> each = page.Parent(); each; each = each->Parent()) above.push_back(each);
    size_t at = 0;
    bool stands = kept.tree.size() > above.size();
    for (size_t i = 0; stands && i < above.size(); ++i) stands = IsSame(kept.tree[at++], *above[i]);
    if (stands && Stands(page, kept.tree, at) && at == kept.tree.size()) return kept;

    kept = {};
    std::vector<Ref<RectMask>> windows;
    for (const Ref<GameObject>& each : above) {
        kept.tree.push_back(NodeOf(*each));
        if (const Ref<RectMask> window = each->GetComponent<RectMask>()) windows.push_back(window);
    }
    Search(page, kept, windows);
    return kept;
}

// The part of it that neither the screen's edge nor a list's window cuts off.
template <class T>
Rect Showing(const Part<T>& part, Rect onScreen) {
    onScreen = onScreen.Intersection({{0, 0}, PellixUIManager::ScreenSize()});
    for (const Ref<RectMask>& window : part.windows) onScreen = onScreen.Intersection(window->GetRect().ScreenRect());
    return onScreen;
}

}  // namespace

Rect InkOnScreen(Text& text) {
    const Rect ink = text.InkRect(), laidOut = text.GetRect().LaidOutRect(), shown = text.GetRect().ScreenRect();
    if (ink.IsEmpty() || laidOut.IsEmpty() || !text.IsEnabled()) return {};
    const Vec2 scale = shown.Size() / laidOut.Size();
    return {shown.min + (ink.min - laidOut.min) * scale, shown.min + (ink.max - laidOut.min) * scale};
}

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

ReadableParts ReadablePartsInFocus() {
    // One for each page that may be in view: the page in focus, and the info bar.
    static std::array<Found, 2> kept;
    ReadableParts found;
    const std::vector<Ref<PellixUIBasePage>> pages = PagesInView();
    for (size_t i = 0; i < pages.size() && i < kept.size(); ++i) {
        const Found& on = FoundOn(pages[i]->Object(), kept[i]);
        for (const Part<Text>& each : on.texts)
            if (const Rect ink = InkOnScreen(*each.part); !ink.IsEmpty()) found.texts.push_back(Showing(each, ink));
        // A backdrop that closes the page on a tap is no button to read; one that is off for now still shows.
        const Vec2 screen = PellixUIManager::ScreenSize() * kBackdropShare;
        for (const Part<Selectable>& button : on.buttons)
            if (const Rect shown = button.part->GetRect().ScreenRect();
                shown.Width() < screen.x || shown.Height() < screen.y)
                found.buttons.push_back(Showing(button, shown));
    }
    const auto isEmpty = [](const Rect& each) { return each.IsEmpty(); };
    std::erase_if(found.texts, isEmpty);
    std::erase_if(found.buttons, isEmpty);
    return found;
}

ReadableParts ReadablePartsOverCity() {
    ReadableParts found;
    const Ref<PellixWorldUI> city = PellixWorldUI::Instance();
    if (!city) return found;
    const GameObject& overlays = city->Object();
    const Rect screen{{0, 0}, PellixUIManager::ScreenSize()};
    for (const Ref<Text>& text : overlays.GetComponentsInChildren<Text>())
        if (const Rect ink = InkOnScreen(*text).Intersection(screen); !ink.IsEmpty()) found.texts.push_back(ink);
    for (const Ref<Selectable>& button : overlays.GetComponentsInChildren<Selectable>())
        if (const Rect shown = button->GetRect().ScreenRect().Intersection(screen);
            !shown.IsEmpty() && button->IsActiveInHierarchy())
            found.buttons.push_back(shown);
    return found;
}

std::vector<Rect> ReadableInFocus() {
    ReadableParts parts = ReadablePartsInFocus();
    parts.texts.insert(parts.texts.end(), parts.buttons.begin(), parts.buttons.end());
    return std::move(parts.texts);
}

bool IsUnderGuide(const Rect& onScreen) {
    if (!PellixNoviceManager::IsGuidePlaying() || onScreen.IsEmpty()) return false;
    const auto meets = [&](const Rect& each) { return !each.Intersection(onScreen).IsEmpty(); };
    return meets(PellixGuideManager::Instance()->HandArea()) ||
           std::ranges::any_of(PellixDialogManager::Instance()->Shown(), meets);
}

bool IsInTheLessonsWay(const Rect& onScreen) {
    if (!PellixNoviceManager::IsGuidePlaying() || onScreen.IsEmpty()) return false;
    if (IsUnderGuide(onScreen)) return true;
    const auto meets = [&](const Rect& each) { return !each.Intersection(onScreen).IsEmpty(); };
    if (const Ref<RectTransform> target = PellixGuideManager::Instance()->Target();
        target && meets(target->ScreenRect()))
        return true;
    return std::ranges::any_of(ReadableInFocus(), meets);
}

}  // namespace Pellix
