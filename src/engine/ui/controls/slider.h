#pragma once

#include "engine/ui/controls/button.h"

namespace Engine {

// A value picked along its width. It fills its image `fillImage` and carries its child `handle` along.
class Slider : public Selectable, public DragHandler {
public:
    float Value() const { return value; }
    void SetValue(float newValue);
    void SetRange(float least, float most);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    Signal<float> onValueChanged;

private:
    void OnCreate() override { Show(); }
    void Show();

    float value = 0, minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    OptionalRef<Image> fillImage;
    OptionalRef<RectTransform> handle;
    FIELDS(value, minValue, maxValue, wholeNumbers, fillImage, handle);
};

}  // namespace Engine
