/*
 * Edits one line of UTF-8 text from the frame's key input. One file-wide reference names the field
 * that has the keyboard, so taking focus ends the edit of the previous holder. Typing, erasing and
 * outside calls all go through SetText, which filters, limits, stores and then notifies.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/type/font.h"
#include "engine/ui/type/utf8.h"

#include <algorithm>

namespace Engine {
namespace {

Ref<InputField> focused;
constexpr double kRefusalSeconds = 2.5;

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::OnCreate() {
    typed->SetRichText(false);
    Show();
}

bool InputField::Accepts(char32_t character) {
    return !Utf8::IsControlOrFormat(character) && Fonts::CanDraw(character);
}

void InputField::SetText(std::string_view text) {
    std::string line;
    for (std::string_view rest = text; !rest.empty();) {
        const char32_t character = Utf8::Take(rest);
        // Refused characters are dropped before the limit is applied, so they don't use up any of
        // it.
        if (Accepts(character))
            Utf8::Append(line, character);
        else
            refusedUntil = Time::UnscaledTime() + kRefusalSeconds;
    }
    if (refusal) refusal->SetActive(Time::UnscaledTime() < refusedUntil);
    if (characterLimit > 0) line.resize(Utf8::Prefix(line, characterLimit).size());
    // Unchanged text ends here, without a notification.
    if (line == value) return;
    value = line;
    Show();
    // Passes the local copy, so a listener that calls SetText again doesn't alter the string that
    // later listeners receive.
    onValueChanged(line);
}

void InputField::Focus() {
    // The old field goes first: its Unfocus turns text input off, which must not happen after it
    // is turned on below.
    if (focused && !IsFocused()) focused->Unfocus();
    focused = this;
    Device::Current().SetTextInput(true);
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    // Cleared before Show, so that the caret and unfinished composition disappear, and before
    // listeners ask who has focus.
    focused = {};
    Device::Current().SetTextInput(false);
    Show();
    onEndEdit(value);
}

bool InputField::IsFocused() const { return focused.Get() == this; }

void InputField::OnPointerClick(const PointerEvent&) {
    if (Interactable()) Focus();
}

void InputField::OnUpdate() {
    if (refusal) refusal->SetActive(Time::UnscaledTime() < refusedUntil);
    if (!IsFocused()) return;
    // Erasing precedes typing: two presses and an "x" in one frame turn "abc" into "ax".
    if (const int erased = Input::Presses(Input::Key::Backspace))
        SetText(Utf8::Prefix(value, std::max(Utf8::Length(value) - erased, 0)));
    if (!Input::TypedText().empty()) SetText(value + Input::TypedText());
    Show();
    // Last, so that text typed in the same frame as Enter is part of what onEndEdit reports.
    if (Input::WentDown(Input::Key::Enter)) Unfocus();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::Show() {
    if (!typed) return;
    typed->SetText(IsFocused() ? value + Input::Composition() : value);
    if (placeholder) placeholder->SetActive(typed->GetText().empty() && !IsFocused());
    // Lit for the first 0.6 of each second.
    if (caret) caret->SetActive(IsFocused() && std::fmod(Time::UnscaledTime(), 1.0) < 0.6);
}

}  // namespace Engine
