/*
 * Turns placements and flow rules into sizes and positions for a tree of rectangles. Changed roots
 * wait in a queue until Flush hands them to Settle, which climbs to the top and works down again.
 * The planning and placing methods write a child's length into `planned`; Assign then makes it the
 * real size and arranges that child's own children in turn. Measuring asks the children for
 * natural lengths and keeps the answers on the RectTransform. A height is measured at planned.x,
 * so that has to be set first.
 */
#include "engine/ui/layout/layout.h"

#include "engine/scene/loop.h"

namespace Engine {
namespace {

using Kind = Length::Kind;

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr float kSquashedText = 0.6f;  // The part of its height that a text keeps in a crowded column.

std::vector<Ref<RectTransform>> queuedRoots;
long arrangedCount = 0;

const FrameSystem layOutUi(Phase::Layout, "ui layout", &Layout::Flush);

// When the limits cross, the least wins: minSize 50 with maxSize 40 gives 50.
float Limited(const Placement& placement, int axis, float length) {
    return std::max(placement.minSize[axis], std::min(length, placement.maxSize[axis]));
}

// Zero means not flexible. An explicit flex replaces the 1 that a Fill length counts for.
float Weight(const Placement& placement, int axis) {
    return placement.flex > 0 ? placement.flex : placement.size[axis].kind == Kind::Fill ? 1 : 0;
}

// How far from the start, that is from the left or the top.
float Fraction(Align align) { return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f; }
float Fraction(Justify justify) { return justify == Justify::Center ? 0.5f : justify == Justify::End ? 1 : 0; }

RectTransform* ActiveRect(const GameObject& object) {
    return object.IsActiveSelf() ? object.Query<RectTransform>() : nullptr;
}

}  // namespace

void Layout::Queue(RectTransform& root) {
    if (!std::exchange(root.isQueued, true)) queuedRoots.emplace_back(&root);
}

void Layout::Flush() {
    for (std::size_t i = 0; i < queuedRoots.size(); ++i) {
        RectTransform* root = queuedRoots[i].Get();
        if (!root) continue;
        // Cleared before settling, so that a change made meanwhile can queue the root again; the
        // loop goes by index and still reaches it.
        root->isQueued = false;
        if (root->IsActiveInHierarchy()) Settle(*root);
    }
    queuedRoots.clear();
}

void Layout::Settle(RectTransform& rect) {
    RectTransform* parent = rect.ParentRect();
    if (!parent) {
        if (rect.isDirty) Float(rect, rect.placement.anchor.value_or(Anchor{}), {});
        return;
    }
    // The parent comes first, since its rectangle decides this one. Arranging a dirty parent also
    // assigns its active children.
    Settle(*parent);
    if (rect.IsActiveSelf()) {
        // Its parent's layout has left it where it was; only what it holds changed.
        if (rect.isDirty && KeepsItsRect(rect)) {
            rect.isDirty = false;
            Layout(rect).Arrange();
        }
        return;
    }

    // Its parent passes over it, so give it the size that it would have there alone.
    if (rect.placement.anchor) return Float(rect, *rect.placement.anchor, parent->LaidOutRect());
    const FlowRules rules = Layout(*parent).rules;
    const Rect inner = rules.padding.Shrink(parent->LaidOutRect());
    // Only a column stretches the width here. Elsewhere an automatic width stays natural, cut to
    // the room if it is larger.
    rect.planned.x = Resolve(rect, kHorizontal, inner.Width(), rules.flow == Flow::Column);
    rect.planned.y = Natural(rect, kVertical);
    PlaceWithin(rect, inner, Vec2(0.5f));
}

bool Layout::KeepsItsRect(const RectTransform& rect) {
    const Placement& placement = rect.placement;
    if (!placement.anchor || placement.aspect > 0) return false;
    for (const int axis : {kHorizontal, kVertical})
        if (!placement.anchor->Stretches(axis) && placement.size[axis].kind != Kind::Fixed) return false;
    return true;
}

long Layout::ArrangedCount() { return arrangedCount; }

Layout::Layout(RectTransform& container) : container(container), content(container.Content()) {
    if (const LayoutGroup* group = container.Group()) rules = group->Rules();
    ForEachInFlow([this](RectTransform&) { ++flowCount; });
}

template <class Visitor>
void Layout::ForEachInFlow(Visitor visit) const {
    for (const auto& child : container.Object().ChildSpan())
        if (RectTransform* rect = ActiveRect(*child); rect && !rect->placement.anchor) visit(*rect);
}

// A fixed width is taken as it is, without limits or padding. An aspect turns a fixed height into
// a width: 50 high at an aspect of 2 gives 100. Otherwise the rectangle's own content counts only
// while no child is in flow.
float Layout::PreferredWidth(RectTransform& rect) {
    if (rect.preferredWidth != RectTransform::kUnknown) return rect.preferredWidth;
    const Length width = rect.placement.size[kHorizontal], height = rect.placement.size[kVertical];
    if (width.kind == Kind::Fixed) return rect.preferredWidth = width.value;
    if (rect.placement.aspect > 0 && height.kind == Kind::Fixed)
        return rect.preferredWidth = height.value * rect.placement.aspect;

    const Layout layout(rect);
    const float inner = layout.content && layout.flowCount == 0 ? layout.content->PreferredWidth()
                                                                : layout.ContentWidth(&PreferredWidth);
    return rect.preferredWidth = Limited(rect.placement, kHorizontal, inner + layout.rules.padding.Total().x);
}

float Layout::MinimumWidth(RectTransform& rect) {
    if (rect.minimumWidth != RectTransform::kUnknown) return rect.minimumWidth;
    if (rect.placement.size[kHorizontal].kind == Kind::Fixed) return rect.minimumWidth = PreferredWidth(rect);

    const Layout layout(rect);
    const float inner =
        layout.content && layout.flowCount == 0 ? layout.content->MinimumWidth() : layout.ContentWidth(&MinimumWidth);
    const float least = Limited(rect.placement, kHorizontal, inner + layout.rules.padding.Total().x);
    // Capped at the preferred width, so that squeezing in Share can shorten a child but never
    // lengthen it.
    return rect.minimumWidth = std::min(least, PreferredWidth(rect));
}

// Only the last width is remembered, so asking at another measures anew. Measuring through
// ContentHeight also overwrites the children's planned widths, so Arrange has to plan them again
// for the width that is finally given.
float Layout::PreferredHeight(RectTransform& rect, float width) {
    if (const Length height = rect.placement.size[kVertical]; height.kind == Kind::Fixed) return height.value;
    if (rect.placement.aspect > 0) return width / rect.placement.aspect;
    if (rect.measuredAtWidth == width) return rect.measuredHeight;

    const Layout layout(rect);
    const Vec2 padding = layout.rules.padding.Total();
    const float inner = layout.content && layout.flowCount == 0 ? layout.content->PreferredHeight(width - padding.x)
                                                                : layout.ContentHeight(width - padding.x);
    rect.measuredAtWidth = width;
    return rect.measuredHeight = Limited(rect.placement, kVertical, inner + padding.y);
}

float Layout::Natural(RectTransform& rect, int axis) {
    return axis == kHorizontal ? PreferredWidth(rect) : PreferredHeight(rect, rect.planned.x);
}

// Its length when it has this much room to itself.
float Layout::Resolve(RectTransform& rect, int axis, float room, bool stretch) {
    const Placement& placement = rect.placement;
    const Length length = placement.size[axis];
    if (length.kind == Kind::Fixed || room == kUnbounded) return Natural(rect, axis);

    const float inside = std::max(0.0f, room - placement.margin.Total()[axis]);
    // Margins come off before the share: half of 200 with margins of 10 on both sides is 90.
    if (length.kind == Kind::Share) return Limited(placement, axis, inside * length.value);
    const bool fills = stretch || length.kind == Kind::Fill;
    return Limited(placement, axis, fills ? inside : std::min(Natural(rect, axis), inside));
}

bool Layout::FlowsAlong(int axis) const { return rules.flow == (axis == kHorizontal ? Flow::Row : Flow::Column); }

float Layout::Gaps(int axis) const { return rules.gap[axis] * static_cast<float>(std::max(flowCount - 1, 0)); }

// There is one gap fewer than there are columns, so one is added before dividing: 320 wide with 3
// columns and a gap of 10 gives 330 / 3 - 10 = 100.
float Layout::CellWidth(float innerWidth) const {
    return (innerWidth + rules.gap.x) / static_cast<float>(rules.columns) - rules.gap.x;
}

// Called with PreferredWidth or MinimumWidth, so both add up the same way. A grid counts its full
// number of columns even with fewer children: 3 columns of 100 with a gap of 10 need 320.
float Layout::ContentWidth(float (*widthOf)(RectTransform&)) const {
    float sum = 0, widest = 0;
    ForEachInFlow([&](RectTransform& child) {
        const float width = widthOf(child) + child.placement.margin.Total().x;
        sum += width;
        widest = std::max(widest, width);
    });
    if (rules.flow == Flow::Grid) return (widest + rules.gap.x) * static_cast<float>(rules.columns) - rules.gap.x;
    return FlowsAlong(kHorizontal) ? sum + Gaps(kHorizontal) : widest;
}

float Layout::ContentHeight(float innerWidth) const {
    Plan(kHorizontal, innerWidth);
    if (rules.flow == Flow::Grid) return PlaceInGrid({{0, 0}, {innerWidth, 0}}, false);

    float sum = 0, tallest = 0;
    ForEachInFlow([&](RectTransform& child) {
        const float height = Natural(child, kVertical) + child.placement.margin.Total().y;
        sum += height;
        tallest = std::max(tallest, height);
    });
    return FlowsAlong(kVertical) ? sum + Gaps(kVertical) : tallest;
}

// Works out every child's length on one axis.
void Layout::Plan(int axis, float room) const {
    if (FlowsAlong(axis)) return Share(axis, room);
    const bool listsRows = rules.flow == Flow::Column || rules.flow == Flow::Grid;
    const bool stretch = rules.align == Align::Stretch || (rules.align == Align::Auto && listsRows);
    if (rules.flow == Flow::Grid) room = CellWidth(room);
    ForEachInFlow([&](RectTransform& child) { child.planned[axis] = Resolve(child, axis, room, stretch); });
}

// Flexible children divide what the others leave. When that is too little, whatever holds text gives way.
void Layout::Share(int axis, float room) const {
    // The shortest that a child may become. A fixed length or a share without flex keeps what was
    // planned, and an automatic height gives way only if the child has content of its own.
    const auto least = [axis](RectTransform& child) {
        if (child.placement.size[axis].kind != Kind::Auto && Weight(child.placement, axis) == 0)
            return child.planned[axis];
        if (axis == kHorizontal) return MinimumWidth(child);
        if (Weight(child.placement, axis) > 0) return child.placement.minSize.y;
        return child.planned.y * (child.Content() ? kSquashedText : 1);
    };

    float spare = room - Gaps(axis), weights = 0, reserved = 0, slack = 0;
    ForEachInFlow([&](RectTransform& child) {
        spare -= child.placement.margin.Total()[axis];
        if (const float weight = Weight(child.placement, axis); weight > 0) {
            weights += weight;
            reserved += least(child);
            return;
        }
        const Length length = child.placement.size[axis];
        child.planned[axis] = length.kind == Kind::Share ? room * length.value : Natural(child, axis);
        spare -= child.planned[axis];
        // Comes after planned is set, because least may read it.
        slack += child.planned[axis] - least(child);
    });

    // Shortens by one common fraction, just enough to free what the flexible children reserve. Two
    // texts of 200 with a minimum of 100, in a row of 300 without gaps, leave spare at -100 and
    // slack at 200: squeeze is 0.5 and both end at 150. At 1 they are at their least, and may
    // still overflow.
    const float squeeze = slack > 0 ? Clamp01((reserved - spare) / slack) : 0;
    // Flexible children then divide this by weight: 200 at weights 1 and 3 becomes 50 and 150.
    spare = std::max(0.0f, spare + squeeze * slack);
    ForEachInFlow([&](RectTransform& child) {
        if (const float weight = Weight(child.placement, axis); weight > 0)
            child.planned[axis] = Limited(child.placement, axis, spare * weight / weights);
        else if (squeeze > 0)
            child.planned[axis] -= squeeze * (child.planned[axis] - least(child));
    });
}

void Layout::Arrange() const {
    ++arrangedCount;
    const Rect inner = rules.padding.Shrink(container.LaidOutRect());
    Plan(kHorizontal, inner.Width());
    if (rules.flow == Flow::Grid) {
        PlaceInGrid(inner, true);
    } else {
        Plan(kVertical, inner.Height());
        PlaceInLine(inner);
    }
    // Anchored children hold on to the whole rectangle, so the padding does not move them.
    for (const auto& child : container.Object().ChildSpan())
        if (RectTransform* rect = ActiveRect(*child); rect && rect->placement.anchor)
            Float(*rect, *rect->placement.anchor, container.LaidOutRect());
}

void Layout::PlaceInLine(const Rect& inner) const {
    // Vertical positions grow upwards while Start means the top, so the vertical fraction is
    // turned round.
    const Vec2 across(Fraction(rules.align), 1 - Fraction(rules.align));
    if (rules.flow == Flow::Stack)
        return ForEachInFlow([&](RectTransform& child) { PlaceWithin(child, inner, across); });

    const int axis = FlowsAlong(kHorizontal) ? kHorizontal : kVertical;
    const auto extent = [axis](RectTransform& child) { return (child.planned + child.placement.margin.Total())[axis]; };
    float spare = inner.Size()[axis] - Gaps(axis);
    ForEachInFlow([&](RectTransform& child) { spare -= extent(child); });

    const bool spreads = rules.justify == Justify::Between && flowCount > 1 && spare > 0;
    // Three children of 60 in 300 with a gap of 10 leave 100 spare, so Between widens both gaps to
    // 60 and the last child ends at 300.
    const float gap = rules.gap[axis] + (spreads ? spare / static_cast<float>(flowCount - 1) : 0);
    float passed = spare * Fraction(rules.justify);
    ForEachInFlow([&](RectTransform& child) {
        Rect room = inner;
        // A row runs from the left, a column from the top down. The room fits the child and its
        // margins exactly, so alignment matters only across the flow.
        room.min[axis] = axis == kHorizontal ? inner.min.x + passed : inner.max.y - passed - extent(child);
        room.max[axis] = room.min[axis] + extent(child);
        passed += extent(child) + gap;
        PlaceWithin(child, room, across);
    });
}

// Gives the height that the rows take. Every cell is as tall as the tallest, so that cards line up.
float Layout::PlaceInGrid(const Rect& inner, bool assign) const {
    Vec2 cell(CellWidth(inner.Width()), 0);
    ForEachInFlow([&](RectTransform& child) {
        cell.y = std::max(cell.y, Natural(child, kVertical) + child.placement.margin.Total().y);
    });
    const Vec2 pitch = cell + rules.gap;
    // Rounds up: 7 children in 3 columns make 3 rows with 2 empty places. Center moves the last
    // row by 1 column, End by 2.
    const int rows = (flowCount + rules.columns - 1) / rules.columns;
    const float lastRowShift = static_cast<float>(rows * rules.columns - flowCount) * Fraction(rules.justify);

    int index = 0;
    if (assign) {
        ForEachInFlow([&](RectTransform& child) {
            Vec2 place(index % rules.columns, index / rules.columns);
            if (index++ / rules.columns == rows - 1) place.x += lastRowShift;
            const Vec2 corner(inner.min.x + place.x * pitch.x, inner.max.y - place.y * pitch.y - cell.y);
            // Has to follow the search for the tallest. An automatic height grows to the cell; a
            // fixed one stays and is centred.
            child.planned.y = Resolve(child, kVertical, cell.y, true);
            PlaceWithin(child, {corner, corner + cell}, {Fraction(rules.align), 0.5f});
        });
    }
    // No gap follows the last row, and an empty grid gives 0 instead of a negative gap.
    return std::max(0.0f, static_cast<float>(rows) * pitch.y - rules.gap.y);
}

void Layout::PlaceWithin(RectTransform& child, const Rect& room, Vec2 alignment) {
    const Rect inside = child.placement.margin.Shrink(room);
    const Vec2 corner = inside.min + (inside.Size() - child.planned) * alignment;
    Assign(child, corner);
}

void Layout::Float(RectTransform& rect, const Anchor& anchor, const Rect& parent) {
    const Placement& placement = rect.placement;
    const Rect inside = placement.margin.Shrink(parent);
    Vec2 corner;
    for (const int axis : {kHorizontal, kVertical}) {
        float& length = rect.planned[axis];
        if (anchor.Stretches(axis)) {
            const float from = glm::mix(parent.min[axis], parent.max[axis], anchor.min[axis]);
            const float span = parent.Size()[axis] * (anchor.max - anchor.min)[axis] - placement.margin.Total()[axis];
            length = Limited(placement, axis, span + placement.stretchDelta[axis]);
            // The pivot decides which way extra length goes. A parent of 400 with margins of 10
            // gives a span of 380; a stretchDelta of 20 makes the length 400, and a pivot of 0.5
            // moves the corner from 10 to 0.
            corner[axis] = from + placement.margin.min[axis] + (span - length) * placement.pivot[axis];
        } else {
            const bool isAuto = placement.size[axis].kind == Kind::Auto;
            // Unbounded room lets an automatic length keep its natural size even when it is larger
            // than the parent.
            length = Resolve(rect, axis, isAuto ? kUnbounded : parent.Size()[axis], false);
            corner[axis] =
                glm::mix(inside.min[axis], inside.max[axis], anchor.min[axis]) - length * anchor.alignment[axis];
        }
    }
    Assign(rect, corner);
}

// Gives it its planned size, with the lower left corner here.
void Layout::Assign(RectTransform& rect, Vec2 corner) {
    const Vec2 size = rect.planned;
    if (const Vec2 slot = corner + size * rect.placement.pivot; slot != rect.slot) {
        // Read before the slot changes and set again after it, so the object keeps its distance:
        // with an offset of 5, a slot going from 100 to 120 takes it from 105 to 125.
        const Vec2 offset = rect.AnchoredPosition();
        rect.slot = slot;
        rect.SetAnchoredPosition(offset);
    }
    // The descent stops where nothing changed. A move alone needs no arranging, as children are
    // placed relative to this rectangle.
    if (!rect.isDirty && size == rect.size) return;
    rect.size = size;
    rect.isDirty = false;
    Layout(rect).Arrange();
}

}  // namespace Engine
