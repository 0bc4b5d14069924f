/*
 * Declares a selectable control that pairs a list of strings with a chosen index and a popup to
 * change it. The setters keep index and caption in step, while Show brings the popup's rows up to
 * date.
 */
#pragma once

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"

namespace Engine {

class Text;

// Shows one of its options, and a list to pick another from.
class Dropdown : public Selectable, public ClickHandler {
public:
    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> texts);
    void SetOption(int index, std::string text);

    int Value() const { return value; }
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    Ref<Text> CaptionText() const { return caption; }

    void Show();
    void Hide();
    void OnPointerClick(const PointerEvent& event) override;

    Signal<int> onValueChanged;

private:
    void OnCreate() override;
    void OnDisable() override;
    void FitList();
    void KeepListOnScreen();

    std::vector<std::string> options;
    // Stays within the options once set through the setters, and is 0 when there are none.
    int value = 0;
    Ref<Text> caption;
    Ref<RectTransform> popup;
    Ref<Button> blocker;
    Ref<GameObject> optionList;
    Template option;
    FIELDS(options, value, caption, popup, blocker, optionList, option);

    // Grows to the longest list shown so far; a row's position here is the option index it
    // selects.
    std::vector<Ref<Button>> rows;
};

}  // namespace Engine
