#pragma once

#include <array>
#include <string_view>

#include "engine/core/math.h"

namespace Engine {

// Indexes a Vec2.
enum Axis { kHorizontal, kVertical };

// Room on four sides. As an attribute: "all", "vertical horizontal" or "top right bottom left".
struct Edges {
    Vec2 min;  // Left and bottom.
    Vec2 max;  // Right and top.

    Vec2 Total() const { return min + max; }
    Rect Shrink(const Rect& rect) const { return {rect.min + min, rect.max - max}; }
};
void Parse(std::string_view text, Edges& edges);

// A width or a height. As an attribute: "auto", "120", "50%" or "fill".
struct Length {
    enum class Kind { Auto, Fixed, Share, Fill };

    static Length Of(float units) { return {Kind::Fixed, units}; }

    Kind kind = Kind::Auto;
    float value = 0;
};
void Parse(std::string_view text, Length& length);

// The part of its parent that a rectangle holds on to, as fractions from the bottom left.
// As an attribute: words such as "top-right", "fill" or "bottom-fill", or "x y", or "x0 y0 x1 y1".
struct Anchor {
    Vec2 min{0.5f}, max{0.5f};
    Vec2 alignment{0.5f};  // The point of the rectangle that lies on the anchor.

    bool Stretches(int axis) const { return min[axis] != max[axis]; }
};
void Parse(std::string_view text, Anchor& anchor);

// What a rectangle asks of its parent's layout.
struct Placement {
    // An anchored rectangle floats: it neither takes room from its siblings nor adds to its parent's size.
    std::optional<Anchor> anchor;
    std::array<Length, 2> size;
    Vec2 stretchDelta;  // Added to the size that stretching anchors give.
    Vec2 minSize;
    Vec2 maxSize{std::numeric_limits<float>::infinity()};
    Vec2 pivot{0.5f};
    Edges margin;
    float flex = 0;    // Its share of the room left in a row or a column.
    float aspect = 0;  // Width over height, for an automatic height.
};

// A component whose content, rather than its children, decides its object's automatic size.
class LayoutContent {
public:
    virtual float PreferredWidth() const = 0;
    // How far a crowded row may squeeze it.
    virtual float MinimumWidth() const { return PreferredWidth(); }
    virtual float PreferredHeight(float width) const = 0;

protected:
    ~LayoutContent() = default;
};

}  // namespace Engine
