#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/layout/placement.h"

namespace Engine {

class LayoutGroup;

// Gives an object of the UI its rectangle. Layout runs once a frame, over what changed; whatever reads a size or a
// screen position here runs it at once, so the answer is never stale, not even for an inactive object.
class RectTransform final : public Component {
public:
    Vec2 Size();
    float Width() { return Size().x; }
    float Height() { return Size().y; }
    // Fixes the size, on one axis or on both.
    void SetSize(Vec2 size);
    void SetWidth(float width) { SetLength(kHorizontal, width); }
    void SetHeight(float height) { SetLength(kVertical, height); }
    // The size, except along stretching anchors, where it is the difference from their span.
    Vec2 SizeDelta();
    void SetSizeDelta(Vec2 delta);

    // The offset from where the anchors or the parent's row or column put it; y is up.
    Vec2 AnchoredPosition() const { return Vec2(Object().LocalPosition()) - slot; }
    void SetAnchoredPosition(Vec2 position);

    Vec2 Pivot() const { return placement.pivot; }
    const Placement& GetPlacement() const { return placement; }
    Placement& EditPlacement();

    // In its own space, where the pivot is the origin.
    Rect LocalRect();
    Vec3 WorldPosition();
    void SetWorldPosition(Vec3 position);
    // Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners();

    // Screen points are pixels from the bottom left, as seen through the camera of whichever canvas it is on.
    Vec2 ScreenPoint();
    Rect ScreenRect();
    Vec2 ScreenToLocal(Vec2 screenPoint);
    bool ContainsScreenPoint(Vec2 screenPoint) { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

    void MarkLayoutDirty();
    void RebuildLayout();

    // As of the last layout, for the passes that must change nothing.
    Rect LaidOutRect() const { return {-placement.pivot * size, (1.0f - placement.pivot) * size}; }

private:
    friend class Layout;
    static constexpr float kUnknown = -1;

    // What else on its object the layout reads, looked up again only when its components change: a layout runs over
    // hundreds of rectangles a frame, and looking each up means a cast over every component.
    const LayoutContent* Content() const {
        if (partsFoundAt != Object().ComponentsRevision()) FindParts();
        return content;
    }
    const LayoutGroup* Group() const {
        if (partsFoundAt != Object().ComponentsRevision()) FindParts();
        return group;
    }
    void FindParts() const;

    void OnEnable() override { MarkLayoutDirty(); }
    void OnChildrenChanged() override { MarkLayoutDirty(); }
    void OnParentChanged() override;
    void SetLength(Axis axis, float units);
    RectTransform* ParentRect() const;

    Placement placement;
    Vec2 size, slot;
    bool isDirty = true, isQueued = false;
    float preferredWidth = kUnknown, minimumWidth = kUnknown;
    float measuredAtWidth = kUnknown, measuredHeight = 0;
    Vec2 planned;  // The size that the parent's layout is working out for it.
    mutable const LayoutContent* content = nullptr;
    mutable const LayoutGroup* group = nullptr;
    mutable uint32_t partsFoundAt = ~0u;
};

// A component that sits on a rectangle.
class UiComponent : public Component {
public:
    // Adds one to an object that has none.
    RectTransform& GetRect() const;

private:
    mutable Ref<RectTransform> rect;
};

}  // namespace Engine
