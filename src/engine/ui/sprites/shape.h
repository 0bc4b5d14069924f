#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class NodeReader;

// Two colours that blend from top to bottom. As an attribute: "#6fe07d #35b557", or a single colour.
struct Fill {
    Color top, bottom;
};
void Parse(std::string_view text, Fill& fill);

// Stacked rounded rectangles that stretch to any size and stay crisp, being drawn from a distance function.
struct Shape {
    struct Layer {
        Fill fill;
        Vec4 radii{0};     // Clockwise from the top left.
        Vec2 insetMin{0};  // From the left and the bottom.
        Vec2 insetMax{0};  // From the right and the top.
        float stroke = 0;  // Only a rim this wide; 0 is solid.
        float blur = 0;
        float coveredFrom = 0;  // From this far inside its rounded edge, an opaque layer hides it; 0 if none does.
    };

    // From the attributes fill, radius, lip, stroke, shadow and gloss, and their colours.
    static Shape Read(NodeReader& reader);

    std::vector<Layer> layers;
};

// Signed distance from the edge of a rounded rectangle about the origin; negative inside.
float RoundedBoxDistance(Vec2 point, Vec2 halfSize, Vec4 radii);

}  // namespace Engine
