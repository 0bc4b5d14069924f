/*
 * Gives callers the laid out rectangle and takes their changes to it. Getters that depend on the
 * layout settle it first, so they answer correctly even between a change and the next Flush.
 * Changes to the placement go through EditPlacement, which marks the rectangles upwards and queues
 * the one to start from.
 */
#include "engine/ui/layout/rect_transform.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"

namespace Engine {

REGISTER_COMPONENT(RectTransform);

Vec2 RectTransform::Size() {
    RebuildLayout();
    return size;
}

void RectTransform::SetSize(Vec2 value) {
    SetWidth(value.x);
    SetHeight(value.y);
}

void RectTransform::SetLength(Axis axis, float units) {
    if (placement.anchor && placement.anchor->Stretches(axis)) {
        // A stretched axis has no length of its own, so the difference goes into the delta: 380
        // now and 400 wanted adds 20.
        const float missing = units - Size()[axis];
        if (missing != 0) EditPlacement().stretchDelta[axis] += missing;
    } else if (placement.size[axis].kind != Length::Kind::Fixed || placement.size[axis].value != units) {
        EditPlacement().size[axis] = Length::Of(units);
    }
}

Vec2 RectTransform::SizeDelta() {
    Vec2 delta = Size();
    for (const Axis axis : {kHorizontal, kVertical})
        if (placement.anchor && placement.anchor->Stretches(axis)) delta[axis] = placement.stretchDelta[axis];
    return delta;
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (placement.anchor && placement.anchor->Stretches(axis))
            EditPlacement().stretchDelta[axis] = delta[axis];
        else
            SetLength(axis, delta[axis]);
    }
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Must not rebuild the layout, since Assign calls this in the middle of a pass.
    Object().SetLocalPosition({slot + position, Object().LocalPosition().z});
}

Placement& RectTransform::EditPlacement() {
    // Marking before the caller writes is enough, as the layout runs later. A reference kept for
    // later edits would not mark them.
    MarkLayoutDirty();
    return placement;
}

Rect RectTransform::LocalRect() {
    RebuildLayout();
    return LaidOutRect();
}

Vec3 RectTransform::WorldPosition() {
    RebuildLayout();
    return Position();
}

void RectTransform::SetWorldPosition(Vec3 position) {
    RebuildLayout();
    Object().SetPosition(position);
}

std::array<Vec3, 4> RectTransform::WorldCorners() {
    // Runs from the bottom left over the top left and top right to the bottom right.
    const auto [min, max] = LocalRect();
    return {Object().ToWorld({min, 0}), Object().ToWorld({min.x, max.y, 0}), Object().ToWorld({max, 0}),
            Object().ToWorld({max.x, min.y, 0})};
}

Vec2 RectTransform::ScreenPoint() {
    RebuildLayout();
    return LocalToScreen(Object()).origin;
}

Rect RectTransform::ScreenRect() {
    const Rect local = LocalRect();
    return LocalToScreen(Object()).Around(local);
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) {
    RebuildLayout();
    return LocalToScreen(Object()).Inverse(screenPoint);
}

// What changed inside a rectangle that keeps its place whatever it holds is laid out from there: its parent and the
// parent's other children stay as they are. Its own placement changing still reaches the parent.
void RectTransform::MarkLayoutDirty() {
    for (RectTransform* rect = this; rect;) {
        rect->isDirty = true;
        // Ancestors measured themselves from this one, so their answers go too. Their dirty flags
        // keep Assign from stopping above the change.
        rect->preferredWidth = rect->minimumWidth = rect->measuredAtWidth = kUnknown;
        // An inactive rectangle takes no room in its parent, so the climb ends here and nothing is
        // queued. It stays dirty until it is settled.
        if (!rect->IsActiveSelf()) return;
        RectTransform* parent = rect->ParentRect();
        if (!parent || (rect != this && Layout::KeepsItsRect(*rect))) return Layout::Queue(*rect);
        rect = parent;
    }
}

void RectTransform::RebuildLayout() { Layout::Settle(*this); }

void RectTransform::FindParts() const {
    content = Object().Query<LayoutContent>();
    group = Object().Query<LayoutGroup>();
    partsFoundAt = Object().ComponentsRevision();
}

// One that joins a row or a column takes its place there, wherever it came from.
void RectTransform::OnParentChanged() {
    const RectTransform* parent = ParentRect();
    // Clears the offset from the slot; under a parent without a group it is kept.
    if (parent && !placement.anchor && parent->GetComponent<LayoutGroup>()) SetAnchoredPosition({});
    MarkLayoutDirty();
}

RectTransform* RectTransform::ParentRect() const {
    const Ref<GameObject> parent = Object().Parent();
    // Null makes this rectangle the root of its own layout tree.
    return parent ? parent->Query<RectTransform>() : nullptr;
}

RectTransform& UiComponent::GetRect() const {
    // Adds a RectTransform if the object has none, and remembers it for later calls.
    if (!rect) rect = Object().GetOrAddComponent<RectTransform>();
    return *rect;
}

}  // namespace Engine
