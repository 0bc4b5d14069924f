#pragma once

#include "engine/scene/component.h"

namespace Engine {

// Hears taps on a collider of its object or of a descendant. A drag, or a tap on the UI, selects nothing.
class WorldSelectable : public Component {
public:
    // What a tap at that screen point would select, the UI aside.
    static Ref<WorldSelectable> At(Vec2 screenPoint);

    virtual void OnSelected() {}
    // The player has tapped the world again, or has touched the UI.
    virtual void OnDeselected() {}
};

}  // namespace Engine
