#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

// Sizes and places rectangles. Widths are settled first, from the top down, and heights then follow from how the
// text wraps at those widths. Every rectangle keeps its measurements until something inside it changes.
class Layout {
public:
    static void Queue(RectTransform& root);
    // Lays out every tree that has changed.
    static void Flush();
    static void Settle(RectTransform& rect);
    // Whether its rectangle follows from its parent's alone, anchored and on each axis stretched or of a fixed
    // length, so that nothing inside it can move it.
    static bool KeepsItsRect(const RectTransform& rect);
    // How many rectangles have had their children arranged since start.
    static long ArrangedCount();

private:
    explicit Layout(RectTransform& container);

    static float PreferredWidth(RectTransform& rect);
    static float MinimumWidth(RectTransform& rect);
    static float PreferredHeight(RectTransform& rect, float width);
    static float Natural(RectTransform& rect, int axis);
    static float Resolve(RectTransform& rect, int axis, float room, bool stretch);
    static void Float(RectTransform& rect, const Anchor& anchor, const Rect& parent);
    static void Assign(RectTransform& rect, Vec2 corner);

    template <class Visitor>
    void ForEachInFlow(Visitor visit) const;
    bool FlowsAlong(int axis) const;
    float Gaps(int axis) const;
    float CellWidth(float innerWidth) const;
    float ContentWidth(float (*widthOf)(RectTransform&)) const;
    float ContentHeight(float innerWidth) const;
    void Plan(int axis, float room) const;
    void Share(int axis, float room) const;
    void Arrange() const;
    void PlaceInLine(const Rect& inner) const;
    float PlaceInGrid(const Rect& inner, bool assign) const;
    static void PlaceWithin(RectTransform& child, const Rect& room, Vec2 alignment);

    RectTransform& container;
    FlowRules rules;
    const LayoutContent* content;
    int flowCount = 0;
};

}  // namespace Engine
