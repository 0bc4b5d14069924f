/*
 * Keeps one selected index into a list of strings and mirrors it in a caption. A click opens a
 * popup of row buttons; picking a row closes the popup and sends its index through SetValue, which
 * clamps it, updates the caption and notifies listeners on a change. Rows are built on demand and
 * reused, so they are matched to the options afresh whenever the popup opens.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/text.h"

namespace Engine {

REGISTER_COMPONENT(Dropdown);

void Dropdown::OnCreate() {
    blocker->OnClick(this, &Dropdown::Hide);
    SetValueWithoutNotify(value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::SetOptions(std::vector<std::string> texts) {
    // A shorter list can pull the value down to its last entry. That happens without
    // onValueChanged.
    options = std::move(texts);
    SetValueWithoutNotify(value);
}

void Dropdown::SetOption(int index, std::string text) {
    // Throws std::out_of_range for a bad index. Rows of an open popup keep their old text until
    // the next Show.
    options.at(index) = std::move(text);
    SetValueWithoutNotify(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueWithoutNotify(index);
    if (value != before) onValueChanged(value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The upper bound is -1 for an empty list, so max comes last to give 0, where std::clamp would
    // be undefined. With three options, 7 becomes 2.
    value = std::max(0, std::min(index, Count(options) - 1));
    caption->SetText(options.empty() ? "" : options[value]);
}

void Dropdown::Show() {
    while (rows.size() < options.size()) {
        rows.push_back(option.Instantiate<Button>(optionList));
        // The index is computed after push_back, so the third row captures 2. Hiding first lets
        // listeners run with the list already closed.
        rows.back()->OnClick(this, [this, index = Count(rows) - 1] {
            Hide();
            SetValue(index);
        });
    }
    for (int i = 0; i < Count(rows); ++i) {
        // Rows left over from a longer list are switched off, not destroyed.
        rows[i]->SetActive(i < Count(options));
        if (i < Count(options)) rows[i]->Object().GetComponentInChildren<Text>(Inactive::Include)->SetText(options[i]);
        if (const Ref<GameObject> check = rows[i]->Find("check")) check->SetActive(i == value);
    }
    popup->SetActive(true);
    FitList();
    KeepListOnScreen();
}

void Dropdown::FitList() {
    const Ref<ScrollView> view = optionList->GetComponentInParent<ScrollView>();
    // Whatever surrounds the viewport keeps its size: a popup of 200 with a viewport of 180 and
    // content of 300 asks for 320.
    const float needed = popup->Height() + view->ContentSize() - view->ViewportSize();
    popup->SetHeight(std::min(needed, popup->GetPlacement().maxSize.y));
}

void Dropdown::KeepListOnScreen() {
    constexpr float kClearance = 16;
    // Back to its resting place first, or the measurement would include the previous lift.
    popup->SetAnchoredPosition({});
    // A corner at -530 in a view 1080 high is 10 above the bottom, so the popup rises by 6.
    const float aboveBottom = popup->WorldCorners()[0].y + UiCamera::ViewSize().y / 2;
    popup->SetAnchoredPosition({0, std::max(0.0f, kClearance - aboveBottom)});
}

void Dropdown::Hide() {
    if (popup) popup->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (Interactable()) Show();
}

}  // namespace Engine
