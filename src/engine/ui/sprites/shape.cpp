/*
 * Reads a shape's attributes into a stack of layers, from the bottom up: shadow, lip, face, gloss
 * and stroke, each present only if it would show. It also measures the distance to a rounded
 * rectangle, from which boxes are painted.
 */
#include "engine/ui/sprites/shape.h"

#include <stdexcept>

#include "engine/assets/node_reader.h"

namespace Engine {
namespace {

constexpr Color kShadow = Color::FromRgb(0x140c32, 0.35f);
constexpr float kLipShade = 0.72f;

Shape::Layer Solid(Color color, Vec4 radii) { return {.fill = {color, color}, .radii = radii}; }

}  // namespace

void Parse(std::string_view text, Fill& fill) {
    const std::vector<std::string_view> colors = SplitList(text, ' ');
    if (colors.empty() || colors.size() > 2) throw std::invalid_argument("expected one colour or two");
    // With a single colour, front and back are the same element, and the fill is even.
    fill = {ParseAs<Color>(colors.front()), ParseAs<Color>(colors.back())};
}

Shape Shape::Read(NodeReader& reader) {
    // A stroke without a fill makes an empty frame, not a filled shape with a border.
    const Fill fill = reader.Get<Fill>("fill", reader.Has("stroke") ? Fill{kClear, kClear} : Fill{});
    const Vec4 radii = reader.Get<Vec4>("radius");
    const float lip = reader.Get<float>("lip"), shadow = reader.Get<float>("shadow");
    const float stroke = reader.Get<float>("stroke"), gloss = reader.Get<float>("gloss");
    const Color lipColor = reader.Get("lipColor", (fill.bottom * kLipShade).WithAlpha(fill.bottom.a));
    const Color shadowColor = reader.Get("shadowColor", kShadow), strokeColor = reader.Get("strokeColor", kWhite);

    Shape shape;
    if (shadow > 0) {
        Layer& layer = shape.layers.emplace_back(Solid(shadowColor, radii));
        layer.blur = shadow;
        // Moves the shadow down without resizing it: a shadow of 8 takes 2 off the top and adds 2
        // below the bottom.
        layer.insetMin.y = -(layer.insetMax.y = shadow / 4);
    }
    // Lowered a little, so that its colour cannot fringe the face's upper corners.
    if (lip > 0) shape.layers.emplace_back(Solid(lipColor, radii)).insetMax.y = lip;
    const Layer face{.fill = fill, .radii = radii, .insetMin = {0, lip}, .blur = reader.Get<float>("blur")};
    // Only an opaque face can hide what is beneath it. The loop has to run before the face is
    // added, or the face would be marked as covered too. A lip of 6 and a shadow of 8 without blur
    // give 1 + 6 + 2 = 9.
    if (fill.top.a == 1 && fill.bottom.a == 1)
        for (Layer& beneath : shape.layers) beneath.coveredFrom = 1 + lip + face.blur + shadow / 4;
    if (fill.top.a > 0 || fill.bottom.a > 0) shape.layers.push_back(face);
    if (gloss > 0) {
        Layer& layer = shape.layers.emplace_back(face);
        layer.fill = {kWhite.WithAlpha(gloss), kWhite.WithAlpha(0)};
        layer.stroke = 3;
    }
    if (stroke > 0) shape.layers.emplace_back(Solid(strokeColor, radii)).stroke = stroke;
    return shape;
}

float RoundedBoxDistance(Vec2 point, Vec2 halfSize, Vec4 radii) {
    const float wanted = point.y > 0 ? (point.x < 0 ? radii[0] : radii[1]) : (point.x < 0 ? radii[3] : radii[2]);
    // A radius larger than half the shorter side is cut down to it.
    const float radius = std::min({wanted, halfSize.x, halfSize.y});
    const Vec2 beyond = glm::abs(point) - halfSize + radius;
    // The first term measures outside the inner corner, the second the depth within. For a half
    // size of 10 and a radius of 4, the middle gives 0 - 6 - 4 = -10, and the point (10, 0) gives
    // 4 + 0 - 4 = 0.
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

}  // namespace Engine
