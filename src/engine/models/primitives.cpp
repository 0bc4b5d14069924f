/*
 * Builds the shapes that models are made of. FindPrimitive maps a tag to a function, which reads
 * its measures from the node and passes faces to the brush. Most shapes are stacks of rings from
 * Circle, Oblong or Extrude, joined by MeshBrush::Solid or MeshBrush::Sides. Those rings must turn
 * from +x toward +z and hold equally many corners, or the faces come out reversed or mismatched.
 * Shapes that lie or lean are built upright with a moved brush.
 */
#include "engine/models/primitives.h"

#include <map>
#include <numbers>

#include "engine/core/random.h"
#include "engine/models/palette.h"

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Mat4 Placed(Vec3 position, Vec3 degrees = {}, Vec3 scale = Vec3(1)) {
    return Compose(position, FromEuler(degrees), scale);
}

// Fewer than three corners would enclose no area.
int ReadSides(NodeReader& reader, int fallback) { return std::max(reader.Get("sides", fallback), 3); }

// Turned by half a side, so that flat sides face the axes.
Ring Circle(float radius, float y, int sides) {
    Ring ring;
    // A radius of 0 still gives the full number of corners, all at one point, so the ring can be
    // joined to its neighbours. Face then merges them.
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * kPi * (i + 0.5f) / sides;
        ring.emplace_back(radius * std::cos(angle), y, radius * std::sin(angle));
    }
    return ring;
}

// With `cut`, its corners are cut off.
Ring Oblong(Vec2 half, Vec3 center, float cut = 0) {
    Ring ring;
    for (const Vec2& side : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        // Each corner gives two points, and which comes first alternates so that the ring keeps
        // turning one way. Without a cut the two coincide, but the count stays at eight, so cut
        // and uncut rings can be joined.
        const Vec2 first = side.x == side.y ? Vec2(0, cut) : Vec2(cut, 0);
        for (const Vec2& inset : {first, Vec2(first.y, first.x)})
            ring.push_back(center + Vec3(side.x * (half.x - inset.x), 0, side.y * (half.y - inset.y)));
    }
    return ring;
}

void AddBox(NodeReader& reader, MeshBrush brush) {
    const Vec3 size = reader.Require<Vec3>("size");
    const Vec2 half(size.x / 2, size.z / 2), topHalf = half * reader.Get("taper", Vec2(1));
    const Vec2 lean = reader.Get<Vec2>("lean");
    const Vec3 top(lean.x, size.y, lean.y);
    // Limited so that the inset top keeps a positive size: a top 1 wide has a half of 0.5 and
    // allows at most 0.35. A taper to a point leaves no bevel.
    const float bevel = std::min({reader.Get("bevel", 0.0f), size.y, topHalf.x * 0.7f, topHalf.y * 0.7f});
    if (bevel <= 0) return brush.Solid({Oblong(half, {}), Oblong(topHalf, top)});
    // The foot, the top edge lowered by the bevel, and the top drawn in by it. The last ring has
    // sharp corners, so each cut corner closes with a triangle.
    brush.Solid({Oblong(half, {}, bevel), Oblong(topHalf, top - kUp * bevel, bevel), Oblong(topHalf - bevel, top)});
}

void AddTurned(NodeReader& reader, MeshBrush brush, float tipShare) {
    const auto radius = reader.Require<float>("radius"), height = reader.Require<float>("height");
    const float tip = reader.Get("tip", radius * tipShare), inner = reader.Get("inner", 0.0f);
    const int sides = ReadSides(reader, 10);
    // Along y the shape stands on the origin. For another axis it is first lowered by half its
    // height and then turned, which centres it on the origin.
    if (const auto axis = reader.Get<std::string>("axis", "y"); axis != "y")
        brush = brush.Moved(Placed({}, axis == "x" ? Vec3(0, 0, -90) : Vec3(90, 0, 0)) * Placed(kUp * (-height / 2)));
    const Ring foot = Circle(radius, 0, sides), head = Circle(tip, height, sides);
    if (inner <= 0) return brush.Solid({foot, head});
    // The rings go up the outside, over the rim, down the inside and back to the foot, so the tube
    // closes without caps. The hole narrows with the wall: radius 1, tip 0.5 and inner 0.8 give
    // 0.4 at the head.
    const Ring rings[] = {foot, head, Circle(inner * tip / radius, height, sides), Circle(inner, 0, sides), foot};
    brush.Sides(rings);
}

void AddBall(NodeReader& reader, const MeshBrush& brush, bool isWhole) {
    const float radius = reader.Get("radius", 0.5f), rough = reader.Get("rough", 0.0f);
    const Vec3 size = reader.Get("size", Vec3(2 * radius, isWhole ? 2 * radius : radius, 2 * radius));
    // A dome spans half the latitudes and gets about half the bands: with 8 sides a sphere has 4
    // and a dome 2.
    const int sides = ReadSides(reader, 8), bands = std::max(isWhole ? sides / 2 : (sides + 2) / 4, 2);
    // Seeded with the node's line, so the dents are the same each time the model is built.
    RandomStream dents(reader.GetNode().line);
    std::vector<Ring> rings;
    for (int band = 0; band <= bands; ++band) {
        const float latitude = Lerp(isWhole ? -kPi / 2 : 0, kPi / 2, static_cast<float>(band) / bands);
        // A pole gets a radius of exactly 0, as the computed cosine may miss it slightly. It is
        // also spared the dents, which would pull its coinciding corners apart.
        const bool isPole = band == bands || (band == 0 && isWhole);
        rings.push_back(Circle(isPole ? 0 : std::cos(latitude), std::sin(latitude), sides));
        if (isPole) continue;
        for (Vec3& point : rings.back()) point *= 1 + dents.Range(-rough, rough);
    }
    // The rings describe a unit ball, 2 high when whole but 1 high as a dome, hence the different
    // factors for y.
    brush.Moved(Placed({}, {}, size * Vec3(0.5f, isWhole ? 0.5f : 1, 0.5f))).Solid(rings);
}

void AddTorus(NodeReader& reader, MeshBrush brush) {
    constexpr int kSectionSides = 4;
    const auto radius = reader.Require<float>("radius");
    const float arc = reader.Get("arc", 360.0f);
    const int sides = ReadSides(reader, 12);
    // The corners of a four-sided circle lie on the diagonals, so its width is the radius times
    // the root of 2. Dividing by that makes the section as wide as the thickness.
    const Ring section = Circle(reader.Get("thickness", 0.1f) / std::sqrt(2.0f), 0, kSectionSides);
    // One ring more than there are sides: in a full circle the last falls on the first and closes
    // it.
    std::vector<Ring> rings(sides + 1);
    for (int i = 0; i <= sides; ++i) {
        const Mat4 along = Placed({}, kUp * (-arc * i / sides)) * Placed(kRight * radius, {90, 0, 0});
        for (const Vec3& point : section) rings[i].push_back(along * Vec4(point, 1));
    }
    // An open arc needs caps at its ends; a full one has none to close.
    arc < 360 ? brush.Solid(rings) : brush.Sides(rings);
}

// `ridge` is where the top edge lies: 0 in the middle, 1 at +z.
void AddSlope(NodeReader& reader, const MeshBrush& brush, float ridge) {
    const Vec3 size = reader.Require<Vec3>("size");
    // The upper ring has no depth and shrinks to an edge, so its cap has no area and Face drops
    // it.
    brush.Solid({Oblong({size.x / 2, size.z / 2}, {}), Oblong({size.x / 2, 0}, {0, size.y, ridge * size.z / 2})});
}

void AddRod(NodeReader& reader, MeshBrush brush) {
    const Vec3 from = reader.Get<Vec3>("from"), span = reader.Require<Vec3>("to") - from;
    const float radius = reader.Get("radius", 0.03f);
    const int sides = ReadSides(reader, 4);
    // A vertical rod runs parallel to kUp, which then cannot fix the rotation, so kForward takes
    // its place.
    const Quat facing = LookRotation(span, span.x == 0 && span.z == 0 ? kForward : kUp);
    // Circles are stacked along y; the quarter turn about x lays that axis along z, which the
    // rotation points at the far end.
    brush.Moved(Compose(from, facing * FromEuler({90, 0, 0}), Vec3(1)))
        .Solid({Circle(radius, 0, sides), Circle(radius, glm::length(span), sides)});
}

void Extrude(std::vector<Vec2> outline, float from, float to, const MeshBrush& brush) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 &a = outline[i], &b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    // The sum is twice the signed area, negative when the outline turns from z toward x. Reversing
    // it then lets outlines be written in either direction.
    if (area < 0) std::ranges::reverse(outline);
    std::vector<Ring> rings(2);
    for (const Vec2& point : outline) {
        rings[0].emplace_back(point.x, from, point.y);
        rings[1].emplace_back(point.x, to, point.y);
    }
    brush.Solid(rings);
}

void ExtrudeUpright(std::vector<Vec2> outline, float depth, const MeshBrush& brush) {
    // The quarter turn stands the outline up, so that its second coordinate becomes height, with
    // the depth centred on z = 0.
    Extrude(std::move(outline), -depth / 2, depth / 2, brush.Moved(Placed({}, {-90, 0, 0})));
}

void AddPrism(NodeReader& reader, MeshBrush brush) {
    const auto outline = reader.Require<std::vector<Vec2>>("points");
    // With a depth the outline stands upright; otherwise it lies flat and rises from y = 0. Depth
    // wins when both are given.
    if (reader.Has("depth")) return ExtrudeUpright(outline, reader.Require<float>("depth"), brush);
    Extrude(outline, 0, reader.Require<float>("height"), brush);
}

void AddStar(NodeReader& reader, MeshBrush brush) {
    constexpr float kWaist = 0.47f;
    const auto radius = reader.Require<float>("radius");
    const int tips = reader.Get("tips", 5);
    std::vector<Vec2> outline;
    // Tips and waists alternate, starting with a tip straight up. Five tips make ten points, 36
    // degrees apart.
    for (int i = 0; i < 2 * tips; ++i)
        outline.push_back(Vec2(std::sin(kPi * i / tips), std::cos(kPi * i / tips)) * radius * (i % 2 ? kWaist : 1));
    ExtrudeUpright(outline, reader.Get("depth", 0.1f), brush);
}

void AddFloor(NodeReader& reader, MeshBrush brush) {
    const Vec2 size = reader.Require<Vec2>("size"), half = size / 2.0f;
    // The lower limit keeps a tile size of 0 from dividing by zero below.
    const Vec2 tile = glm::max(reader.Get("tile", size), 0.01f);
    const Color colors[] = {brush.color, reader.Get("color2", Swatch{brush.color}).color};
    // The small deduction stops a rounding error from adding a sliver: a quotient just above 30
    // still gives 30 tiles.
    const Vec2i count = glm::ceil(size / tile - 0.001f);
    for (int x = 0; x < count.x; ++x) {
        for (int z = 0; z < count.y; ++z) {
            // The last tile is trimmed at the edge: a size of 2.5 with tiles of 1 gives widths of
            // 1, 1 and 0.5.
            const Vec2 a = Vec2(x, z) * tile - half, b = glm::min(a + tile, half);
            brush.color = colors[(x + z) % 2];
            brush.Face({{a.x, 0, a.y}, {a.x, 0, b.y}, {b.x, 0, b.y}, {b.x, 0, a.y}});
        }
    }
}

void AddDisc(NodeReader& reader, MeshBrush brush) {
    const Ring rim = Circle(reader.Require<float>("radius"), 0, ReadSides(reader, 16));
    if (!reader.Get("soft", false)) return brush.Face({rim.rbegin(), rim.rend()});
    for (size_t i = 0; i < rim.size(); ++i) {
        // Marks where this triangle's vertices begin. If Face drops the triangle, the range below
        // is empty.
        const int first = brush.mesh->VertexCount();
        brush.Face({{}, rim[(i + 1) % rim.size()], rim[i]});
        // The fourth column is where the transform puts the origin, so it equals the centre's
        // vertex exactly. The other vertices lose their alpha, which fades the disc out toward its
        // rim.
        const Vec3 center = brush.transform[3];
        for (Vertex& vertex : std::span(brush.mesh->vertices).subspan(first))
            if (vertex.position != center) vertex.color[3] = 0;
    }
}

void AddPanel(NodeReader& reader, MeshBrush brush) {
    const Vec2 size = reader.Require<Vec2>("size");
    // Face blends from the lowest corners to the highest, so the second colour appears at the top.
    brush.fadeColor = reader.Get("color2", Swatch{brush.color}).color;
    brush.Face({{-size.x / 2, 0, 0}, {-size.x / 2, size.y, 0}, {size.x / 2, size.y, 0}, {size.x / 2, 0, 0}});
}

}  // namespace

Primitive FindPrimitive(std::string_view tag) {
    static const std::map<std::string_view, Primitive> primitives = {
        {"box", AddBox},
        {"cylinder", [](NodeReader& reader, MeshBrush brush) { AddTurned(reader, brush, 1); }},
        {"cone", [](NodeReader& reader, MeshBrush brush) { AddTurned(reader, brush, 0); }},
        {"sphere", [](NodeReader& reader, MeshBrush brush) { AddBall(reader, brush, true); }},
        {"dome", [](NodeReader& reader, MeshBrush brush) { AddBall(reader, brush, false); }},
        {"wedge", [](NodeReader& reader, MeshBrush brush) { AddSlope(reader, brush, 1); }},
        {"roof", [](NodeReader& reader, MeshBrush brush) { AddSlope(reader, brush, 0); }},
        {"torus", AddTorus},
        {"rod", AddRod},
        {"prism", AddPrism},
        {"star", AddStar},
        {"floor", AddFloor},
        {"disc", AddDisc},
        {"panel", AddPanel},
        {"letters", AddLetters},
    };
    const auto found = primitives.find(tag);
    // AddNode reports the null as an error on the node.
    return found == primitives.end() ? nullptr : found->second;
}

}  // namespace Engine
