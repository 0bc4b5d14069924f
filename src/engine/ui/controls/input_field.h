#pragma once

#include "engine/ui/controls/button.h"

namespace Engine {

class Text;

// One line of typed text, shown literally. A click gives it the keyboard, which it keeps until Enter, until another
// field takes it, or until it is hidden.
class InputField : public Selectable, public ClickHandler {
public:
    const std::string& GetText() const { return value; }
    // Leaves out controls, invisible formatting characters and whatever no font can draw, and shows the child
    // "refusal" for a while when it had to.
    void SetText(std::string_view text);
    static bool Accepts(char32_t character);
    // In characters; 0 for no limit.
    void SetCharacterLimit(int limit) { characterLimit = limit; }

    void Focus();
    void Unfocus();
    bool IsFocused() const;
    void OnPointerClick(const PointerEvent& event) override;

    Signal<const std::string&> onValueChanged, onEndEdit;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    void Show();

    int characterLimit = 0;
    Ref<Text> typed;
    OptionalRef<GameObject> placeholder, caret, refusal;
    FIELDS(characterLimit, typed, placeholder, caret, refusal);

    std::string value;
    double refusedUntil = -1;
};

}  // namespace Engine
