#pragma once

#include "engine/ui/layout/rect_transform.h"

namespace Engine {

struct Brush;
class DrawList;

// Something drawn in a rectangle. Disabled, it is neither drawn nor hit, while its children still are.
class Graphic : public UiComponent {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    void SetAlpha(float alpha) { color.a = alpha; }

    // Even a clear one catches input.
    bool IsRaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // Left, bottom, right, top. Negative margins enlarge the target.
    Vec4 RaycastPadding() const { return raycastPadding; }
    void SetRaycastPadding(Vec4 padding) { raycastPadding = padding; }

    virtual void Draw(DrawList& list, const Brush& brush) = 0;

private:
    Color color;
    bool raycastTarget = false;
    Vec4 raycastPadding;
};

}  // namespace Engine
