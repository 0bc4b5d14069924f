/*
 * Rebuilds a column of widgets on each draw by reusing the children that are already there. Areas
 * form a stack: a constructor pushes a container, each widget call takes the next child slot of
 * the top one, and the destructor hides the children that were not reached. A tap is noted by the
 * button's callback and reported when that same widget is next drawn.
 */
#include "framework/debug/debug_gui.h"

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace PellixQuenby::DebugGui {
namespace {

struct Cursor {
    Ref<GameObject> container;
    int next = 0;
};

std::vector<Cursor> areas;
// Holds one tap at a time, so a later tap replaces one that has not been reported yet.
Ref<GameObject> tapped;

Ref<GameObject> Create(const std::string& kind, Ref<GameObject> container) {
    const Ref<GameObject> widget = Template("UI/" + kind).Instantiate(container);
    if (const auto button = widget->GetComponent<Engine::Button>())
        button->OnClick(&*widget, [widget] { tapped = widget; });
    return widget;
}

// The area's next widget: one of that kind left from an earlier frame, or else a new one.
Ref<GameObject> Next(const std::string& kind) {
    if (areas.empty() || !areas.back().container) return {};
    Cursor& cursor = areas.back();
    // Children before next are already in use this frame, so only the rest are searched. With
    // children Label, Button, Space and next at 1, asking for a Space finds index 2 and moves it
    // to slot 1, which leaves Button spare behind it.
    const auto unused = cursor.container->ChildSpan().subspan(cursor.next);
    const auto spare = std::ranges::find(unused, kind, &GameObject::Name);
    const Ref<GameObject> widget = spare != unused.end() ? spare->get() : Create(kind, cursor.container);
    if (cursor.container->Child(cursor.next) != widget) widget->SetSiblingIndex(cursor.next);
    ++cursor.next;
    // A reused widget may have been hidden by an earlier frame's Area destructor.
    widget->SetActive(true);
    return widget;
}

void Write(const GameObject& widget, std::string_view text, Color color) {
    const Ref<Text> label = widget.GetComponentInChildren<Text>(Inactive::Include);
    label->SetText(text);
    label->SetColor(color);
}

bool Tappable(const std::string& kind, std::string_view text, Color color, Color tint) {
    const Ref<GameObject> widget = Next(kind);
    if (!widget) return false;
    Write(*widget, text, color);
    widget->GetComponent<Image>()->SetColor(tint);
    // Reading the tap clears it, which is why one tap answers true only once.
    return widget == tapped && std::exchange(tapped, nullptr);
}

Ref<GameObject> NextScrollContent(float share) {
    const Ref<GameObject> box = Next("DebugBox");
    if (!box) return {};
    const Ref<RectTransform> rect = box->GetComponent<RectTransform>();
    if (rect->GetPlacement().flex != share) rect->EditPlacement().flex = share;
    return box->Child(0);
}

}  // namespace

void Label(std::string_view text, Color color) {
    if (const Ref<GameObject> widget = Next("DebugLabel")) Write(*widget, text, color);
}

bool Button(std::string_view text, Color tint) { return Tappable("DebugButton", text, tint, tint); }

bool Entry(std::string_view text, Color color, bool isSelected) {
    return Tappable("DebugEntry", text, color, isSelected ? kWhite : kClear);
}

void Space(float height) {
    const Ref<GameObject> widget = Next("DebugSpace");
    if (!widget) return;
    const Ref<RectTransform> rect = widget->GetComponent<RectTransform>();
    if (rect->GetPlacement().size[kVertical].value != height) rect->SetHeight(height);
}

Area::Area(Ref<GameObject> container) { areas.push_back({container}); }

Area::~Area() {
    const Cursor cursor = areas.back();
    areas.pop_back();
    // If 5 children exist and 3 were used, those at 3 and 4 are hidden and kept as spares.
    for (int i = cursor.next; cursor.container && i < cursor.container->ChildCount(); ++i)
        cursor.container->Child(i)->SetActive(false);
}

Row::Row() : Area(Next("DebugRow")) {}

ScrollBox::ScrollBox(float share) : Area(NextScrollContent(share)) {}

}  // namespace PellixQuenby::DebugGui
