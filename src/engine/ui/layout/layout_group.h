#pragma once

#include "engine/ui/layout/rect_transform.h"

namespace Engine {

NAMED_ENUM(Flow, Stack, Row, Column, Grid);
// Across the flow; Start is the left or the top. Auto stretches in a column and centres elsewhere.
NAMED_ENUM(Align, Auto, Start, Center, End, Stretch);
// Along the flow.
NAMED_ENUM(Justify, Start, Center, End, Between);

struct FlowRules {
    Flow flow = Flow::Stack;
    Align align = Align::Auto;
    Justify justify = Justify::Start;
    Edges padding;
    Vec2 gap;
    int columns = 1;
};

// Lays out the children that have no anchor. Without one, they are stacked in the middle.
class LayoutGroup final : public UiComponent {
public:
    const FlowRules& Rules() const { return rules; }
    FlowRules& EditRules() {
        GetRect().MarkLayoutDirty();
        return rules;
    }

private:
    FlowRules rules;
};

}  // namespace Engine
