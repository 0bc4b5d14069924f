/*
 * Turns the visible graphics into one list of vertices and indices, in drawing order, with all
 * images in a shared atlas. Build runs Gather, in which each graphic's Draw calls back into the
 * Add methods here. Those describe their work as Quads, and AddPart clips a Quad to what can be
 * seen, splits it where fades bend and appends triangles. Consecutive triangles share a batch
 * until the plain flag changes. The atlas may fill up on the way, in which case everything is
 * gathered a second time.
 */
#include "engine/ui/draw/draw_list.h"

#include "engine/localisation/localisation.h"
#include "engine/ui/draw/visible_graphics.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/sprites/shape.h"
#include "engine/ui/type/font.h"

namespace Engine {
namespace {

constexpr float kBoundless = 4096;    // Further than any edge that could be seen.
constexpr float kCornerReach = 0.3f;  // How far, in radii, a rounded corner cuts in along the diagonal.
constexpr float kLargestPicture = 768;
constexpr float kShineWidth = 0.25f, kShineSlant = 0.4f;

// In square pixels: the inside of a shape is worth leaving out from the first size, and a draw call from the second.
constexpr float kWorthHollowing = 8'000, kWorthABatch = 150'000;
constexpr int kMaxBatches = 9;

Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

// How many times an image can be halved before it has fewer pixels than the screen shows it in.
int DetailLevel(float nativeWidth, float pixelWidth) { return FloorToInt(std::log2(nativeWidth / pixelWidth) + 0.25f); }

// A convex polygon that straight cuts whittle down.
class Polygon {
public:
    // The corners run round the outline in order; Cut and the triangle fan in AddPart depend on
    // that.
    explicit Polygon(const Rect& r) : corners{r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}} {}

    // Keeps the part where `depth`, a linear function, is not negative.
    template <class Depth>
    void Cut(Depth depth) {
        const Polygon before = *this;
        count = 0;
        // One turn adds at most two corners, so the check keeps the array from overflowing. A
        // polygon already cut away has no corners and skips the loop, modulo included.
        for (int i = 0; i < before.count && count + 2 <= kMaxCorners; ++i) {
            const Vec2 from = before.corners[i], to = before.corners[(i + 1) % before.count];
            const float fromDepth = depth(from), toDepth = depth(to);
            if (fromDepth >= 0) corners[count++] = from;
            // The edge crosses the line here. Depths of 3 and -1 put the new corner 3 / 4 of the
            // way along. Their signs differ, so the divisor is not zero.
            if ((fromDepth >= 0) != (toDepth >= 0))
                corners[count++] = glm::mix(from, to, fromDepth / (fromDepth - toDepth));
        }
    }
    std::span<const Vec2> Corners() const { return {corners, static_cast<std::size_t>(count)}; }

private:
    static constexpr int kMaxCorners = 12;
    Vec2 corners[kMaxCorners];
    int count = 4;
};

Polygon Visible(const Brush& brush, const Rect& area) {
    // The bounds on the screen show which sides of the clip can matter, so a graphic well inside
    // it needs no clip cuts.
    const Rect onScreen = brush.toScreen.Around(area);
    Polygon polygon(area);
    for (const auto& cut : brush.cuts)
        if (cut) polygon.Cut([&](Vec2 point) { return glm::dot(point - cut->point, cut->inwards); });
    for (const int axis : {kHorizontal, kVertical}) {
        // Depth is measured in pixels but the cut is made in the graphic's own space. An affine
        // map keeps it linear, so rotated graphics are clipped correctly too.
        if (onScreen.min[axis] < brush.clip.min[axis])
            polygon.Cut([&](Vec2 point) { return brush.toScreen(point)[axis] - brush.clip.min[axis]; });
        if (onScreen.max[axis] > brush.clip.max[axis])
            polygon.Cut([&](Vec2 point) { return brush.clip.max[axis] - brush.toScreen(point)[axis]; });
    }
    return polygon;
}

// The share of a pixel's colour that a fading clip lets through, at a point so far across the screen.
float FadeAt(const Brush& brush, float x) {
    // A width of 0 means no fade on that side, and avoids a division by zero. With a width of 20,
    // a point 5 pixels inside lets through 0.25.
    const auto through = [](float depth, float width) { return width > 0 ? Clamp01(depth / width) : 1.0f; };
    return through(x - brush.faded.min.x, brush.fades.x) * through(brush.faded.max.x - x, brush.fades.y);
}

// The pieces of a polygon between the lines where a fading clip's fade begins and ends, within each of which the fade
// changes evenly, so that the corners' colours carry it exactly.
template <class Emit>
void ForEachFadePiece(const Brush& brush, const Polygon& whole, Emit emit) {
    if (brush.fades == Vec2(0, 0)) return emit(whole);
    const float inner = brush.faded.min.x + brush.fades.x;
    // In a window narrower than its two fades, the end line would fall before the start line; this
    // keeps the middle piece from turning inside out.
    const float outer = std::max(inner, brush.faded.max.x - brush.fades.y);
    const auto x = [&](Vec2 point) { return brush.toScreen(point).x; };
    Polygon left = whole, middle = whole, right = whole;
    left.Cut([&](Vec2 point) { return inner - x(point); });
    middle.Cut([&](Vec2 point) { return x(point) - inner; });
    middle.Cut([&](Vec2 point) { return outer - x(point); });
    right.Cut([&](Vec2 point) { return x(point) - outer; });
    for (const Polygon* piece : {&left, &middle, &right})
        if (piece->Corners().size() >= 3) emit(*piece);
}

bool Shows(const Brush& brush, const Rect& rect) {
    return brush.tint.a > 0 && !rect.IsEmpty() && !brush.toScreen.Around(rect).Intersection(brush.clip).IsEmpty();
}

// How far a point lies from the middle of the slanting glint across an area, in the glint's own half widths.
struct Shine {
    // reach is the furthest a corner lies along the slant, so the area spans -1 to 1. Progress 0
    // puts the glint's middle at -1.25 and progress 1 at 1.25, a half width of 0.25 beyond either
    // end, so it enters and leaves fully.
    Shine(const Rect& area, float progress)
        : center(area.Center()),
          reach(glm::dot(area.Size(), glm::abs(kSlant)) / 2),
          crossed((2 * progress - 1) * (1 + kShineWidth)) {}
    // 0 in the middle of the glint and 1 or -1 at its edges. With kNoShine, points of the area
    // come out above 100, far from it.
    float Distance(Vec2 point) const { return (glm::dot(point - center, kSlant) / reach - crossed) / kShineWidth; }

    static constexpr Vec2 kSlant{1, -kShineSlant};
    Vec2 center;
    float reach, crossed;
};

Rect GlyphRect(const GlyphImage& glyph, Vec2 pen, float fontSize) {
    const Vec2 corner = pen + glyph.origin * fontSize;
    return {corner, corner + glyph.size * fontSize};
}

}  // namespace

// One rectangle to draw, in the graphic's own units, before clipping. The area and the box are
// separate so that a caller can draw a piece of a shape, or push the box's edge out of sight.
struct DrawList::Quad {
    Rect area;  // What the triangles cover.
    Rect box;   // What the rounded edge follows.
    Vec4 radii;
    // A stroke of 0 means filled, not invisible: AddPart swaps in a huge width.
    float stroke = 0, blur = 0;
    Fill fill;
    std::optional<Rect> uv;
    Rect image;  // Where those texture coordinates lie.
    float threshold = 0, sharpness = 0;
};

void DrawList::Build() {
    // A change of language discards what was painted under the old one.
    atlasWasCleared = paintedIn != Localisation::CurrentLanguage();
    if (atlasWasCleared) {
        atlas.Clear();
        paintedIn = Localisation::CurrentLanguage();
    }
    Gather();
    if (!atlas.IsFull()) return;
    // It has filled up with what earlier pages showed.
    atlasWasCleared = true;
    atlas.Clear();
    // Clearing the atlas invalidates the texture coordinates already written, so the whole list is
    // rebuilt. There is one retry: if the atlas fills again, images that found no room are not
    // drawn.
    Gather();
}

void DrawList::Gather() {
    vertices.clear();
    indices.clear();
    batches.clear();
    screenRuns.clear();
    // -1 stands for a start not found yet.
    screenFirstIndex = -1;
    for (const VisibleGraphic& visible : CollectVisibleGraphics()) {
        // The city's canvases come first.
        if (visible.isOnScreenCanvas && screenFirstIndex < 0) MarkScreenStart();
        if (visible.brush.tint.a <= 0) continue;
        const int first = Count(indices);
        visible.graphic->Draw(*this, visible.brush);
        // Graphics that added no triangles leave no run.
        if (visible.isOnScreenCanvas && Count(indices) > first)
            screenRuns.push_back({visible.graphic, first, Count(indices) - first});
    }
    // Without screen graphics the screen part starts at the end, and is empty.
    if (screenFirstIndex < 0) MarkScreenStart();
}

void DrawList::MarkScreenStart() {
    screenFirstIndex = Count(indices);
    screenFirstVertex = Count(vertices);
}

void DrawList::AddShape(const Brush& brush, const Rect& rect, const Shape& shape, float outset) {
    // The size of one screen pixel in the graphic's units.
    const float pixel = 1 / brush.toScreen.Scale();
    for (const Shape::Layer& layer : shape.layers) {
        const Rect box = Grown({rect.min + layer.insetMin, rect.max - layer.insetMax}, outset);
        if (box.IsEmpty()) continue;
        // Leaves room for half of the soft edge that AddPart sets, which is the blur or at least
        // one pixel. At a scale of 2, an unblurred layer grows by 0.25.
        const Rect area = Grown(box, std::max(layer.blur, pixel) / 2);
        AddLayer(brush, {area, box, layer.radii + outset, layer.stroke, layer.blur, layer.fill}, layer.coveredFrom);
    }
}

// Without a graphics card every pixel counts, and most of a large shape is hidden, hollow or mere colour.
void DrawList::AddLayer(const Brush& brush, const Quad& quad, float coveredFrom) {
    const float corner = std::max({quad.radii[0], quad.radii[1], quad.radii[2], quad.radii[3]});
    // The largest box clear of corners, stroke and blur. A radius of 20 alone insets it by 20 *
    // 0.3 + 2 = 8, and the point 8 in from both sides is still within the arc.
    const Rect inner = Grown(quad.box, -(corner * kCornerReach + quad.stroke + quad.blur + coveredFrom + 2));
    const float pixels = inner.IsEmpty() ? 0 : inner.Width() * inner.Height() * std::abs(brush.toScreen.Determinant());

    // The middle may be dropped if the layer is just a rim, or if it is covered further in. The
    // second case needs an opaque tint, since a faded cover would let the missing middle show. An
    // inner box of 100 by 100 pixels is large enough.
    const bool isHollow = (quad.stroke > 0 || (coveredFrom > 0 && brush.tint.a == 1)) && pixels > kWorthHollowing;
    // Asks for room for two more batches: the plain one and the ordinary one that follows it.
    const bool isPlain =
        pixels > kWorthABatch && Count(batches) + 2 <= kMaxBatches && brush.grey == 0 && brush.shine == Brush::kNoShine;
    if (!isHollow && !isPlain) return Add(brush, quad);

    const auto [min, max] = quad.area;
    // Two bands across the full width and two strips between them. They meet without overlapping,
    // because translucent pixels drawn twice would come out darker or denser.
    for (const Rect& side : {Rect{min, {max.x, inner.min.y}}, Rect{{min.x, inner.max.y}, max},
                             Rect{{min.x, inner.min.y}, {inner.min.x, inner.max.y}},
                             Rect{{inner.max.x, inner.min.y}, {max.x, inner.max.y}}})
        AddPart(brush, quad, side, false);
    if (!isHollow) AddPart(brush, quad, inner, true);
}

// What lies around a hole is the rim of a far larger box.
void DrawList::AddAroundHole(const Brush& brush, const Rect& rect, const Rect& hole, float holeRadius) {
    constexpr float kFeather = 6;
    // The box grows by the same amount as its stroke, so the stroke's inner edge falls on the
    // hole. A hole radius of 12 gives an outer radius of 4108, which is 12 again after 4096 of
    // stroke.
    Add(brush, {rect, Grown(hole, kBoundless), Vec4(holeRadius + kBoundless), kBoundless, kFeather});
}

// Fills in the texture part; the caller must still set the area and the box. Nothing comes back if
// the picture can't be seen or the atlas has no room.
std::optional<DrawList::Quad> DrawList::PictureQuad(const Brush& brush, const Rect& rect, Sprite sprite) {
    if (!Shows(brush, rect)) return std::nullopt;
    const Vec2 native = sprite.NativeSize();
    // The first level at which the longer side fits kLargestPicture: 3000 is halved twice, to 750.
    const int finest = CeilToInt(std::log2(std::max(native.x, native.y) / kLargestPicture));
    // A level of -1 paints at double size, for pictures shown enlarged. The size limit wins over
    // the wish for detail.
    const int level = std::max(finest, std::clamp(DetailLevel(native.x, rect.Width() * brush.toScreen.Scale()), -1, 2));
    // The painting function runs just when this picture and level are not in the atlas yet.
    const std::optional<Rect> uv = atlas.Find(sprite.Identity(), level, [&] {
        const Vec2 pixels = native * std::exp2(static_cast<float>(-level));
        return sprite.Paint(CeilToInt(pixels.x), CeilToInt(pixels.y));
    });
    return uv ? std::optional(Quad{.uv = uv, .image = rect}) : std::nullopt;
}

void DrawList::AddPicture(const Brush& brush, const Rect& rect, Sprite sprite, const Rect& window, Vec4 radii) {
    std::optional<Quad> quad = PictureQuad(brush, rect, sprite);
    if (!quad) return;
    // The window should lie inside rect: texture coordinates are measured across rect, and beyond
    // it they run on into whatever the atlas holds next to the picture.
    quad->area = quad->box = window;
    quad->radii = radii;
    Add(brush, *quad);
}

void DrawList::AddTile(const Brush& brush, const Rect& rect, Sprite sprite, const Rect& window) {
    std::optional<Quad> quad = PictureQuad(brush, rect, sprite);
    if (!quad) return;
    quad->area = rect.Intersection(window);
    // The box's edge is moved far away, so that tiles side by side get no softened seams.
    quad->box = Grown(rect, kBoundless);
    Add(brush, *quad);
}

void DrawList::AddSprite(const Brush& brush, const Rect& rect, Sprite sprite) {
    if (const Shape* shape = sprite.AsShape())
        AddShape(brush, rect, *shape);
    else
        AddPicture(brush, rect, sprite, rect, {});
}

void DrawList::AddLetter(const Brush& brush, Vec2 pen, float fontSize, const GlyphImage& glyph, float thickening) {
    const Rect rect = GlyphRect(glyph, pen, fontSize);
    if (!Shows(brush, rect)) return;
    // Letters use one level whatever their size, since the bitmap holds distances, not colours.
    // The key is the glyph's address, so the glyph must stay where it is while the atlas holds it.
    const std::optional<Rect> uv = atlas.Find(&glyph, 0, [&] { return glyph.bitmap; });
    if (!uv) return;

    // The field's values, from 0 to 1, span this many units; the edge must fade out before the field ends.
    const float depth = 2 * GlyphImage::kSpread / GlyphImage::kPixelsPerEm * fontSize;
    // How many pixels the field's whole range covers on the screen.
    const float sharpness = std::max(1.0f, depth * brush.toScreen.Scale());
    // Thickening lowers the value at which the edge lies, down to half a pixel's worth above 0.
    // With a depth of 8 and a scale of 2, sharpness is 16, and a thickening of 1 gives 0.5 - 1 / 8
    // = 0.375.
    const float threshold = std::max(0.5f - thickening / depth, 0.5f / sharpness);
    // The margin where values are too low to show, trimmed to save pixels. In the same example
    // that is (0.375 - 0.0625) * 8 = 2.5 units on each side.
    const float unused = std::max(0.0f, threshold - 1 / sharpness) * depth;
    Add(brush, {.area = Grown(rect, -unused),
                .box = Grown(rect, kBoundless),
                .uv = uv,
                .image = rect,
                .threshold = threshold,
                .sharpness = sharpness});
}

void DrawList::AddEmoji(const Brush& brush, Vec2 pen, float fontSize, const GlyphImage& glyph) {
    const Rect rect = GlyphRect(glyph, pen, fontSize);
    if (!Shows(brush, rect)) return;
    // Emoji are never enlarged in the atlas. A bitmap 128 wide shown at 30 pixels gets level 2,
    // and is stored 32 wide.
    const int level = std::clamp(DetailLevel(glyph.bitmap.Size().x, rect.Width() * brush.toScreen.Scale()), 0, 3);
    const std::optional<Rect> uv = atlas.Find(&glyph, level, [&] {
        Bitmap bitmap = glyph.bitmap;
        for (int i = 0; i < level; ++i) bitmap = bitmap.Halved();
        return bitmap;
    });
    if (uv) Add(brush, {.area = rect, .box = rect, .uv = uv, .image = rect});
}

void DrawList::Add(const Brush& brush, const Quad& quad) { AddPart(brush, quad, quad.area, false); }

void DrawList::AddPart(const Brush& brush, const Quad& quad, const Rect& part, bool isPlain) {
    // Returns before a batch is opened, so hidden parts don't split batches.
    if (!Shows(brush, part)) return;
    if (batches.empty() || batches.back().isPlain != isPlain) batches.push_back({Count(indices), 0, isPlain});
    // Caps the radii at half the shorter side: a box of 40 by 20 with a radius of 30 gets 10.
    const Vec2 half = quad.box.Size() / 2.0f;
    UiVertex vertex{.grey = brush.grey,
                    .radii = glm::min(quad.radii, std::min(half.x, half.y)),
                    .halfSize = half,
                    .stroke = quad.stroke > 0 ? quad.stroke : 4 * kBoundless,
                    .softness = std::max(quad.blur, 1 / brush.toScreen.Scale()),
                    .textured = quad.uv ? 1.0f : 0.0f,
                    .threshold = quad.threshold,
                    .sharpness = quad.sharpness};

    const Vec2 areaSize = quad.area.Size(), boxCenter = quad.box.Center();
    // Built from the whole area, not the part, so that the glint runs unbroken across the pieces
    // AddLayer makes. The gradient below is measured the same way.
    const Shine shine(quad.area, brush.shine);
    ForEachFadePiece(brush, Visible(brush, part), [&](const Polygon& piece) {
        const auto first = static_cast<uint32_t>(vertices.size());
        for (const Vec2& corner : piece.Corners()) {
            const Vec2 across = (corner - quad.area.min) / areaSize;
            const Color color = Lerp(quad.fill.bottom, quad.fill.top, across.y) * brush.tint;
            vertex.position = brush.toScreen(corner);
            vertex.local = corner - boxCenter;
            // Alpha and fade scale all four components, so the colour is premultiplied: an alpha
            // of 0.5 at a fade of 0.5 multiplies everything by 0.25.
            vertex.color = Vec4(color.r, color.g, color.b, 1) * color.a * FadeAt(brush, vertex.position.x);
            vertex.shine = shine.Distance(corner);
            if (quad.uv)
                vertex.uv = glm::mix(quad.uv->min, quad.uv->max, (corner - quad.image.min) / quad.image.Size());
            vertices.push_back(vertex);
        }
        // A fan from the first corner, valid because the piece is convex. Five corners give the
        // triangles 0-1-2, 0-2-3 and 0-3-4; fewer than three give none.
        for (uint32_t i = first + 2; i < vertices.size(); ++i) {
            indices.push_back(first);
            indices.push_back(i - 1);
            indices.push_back(i);
        }
    });
    // Recounted from the batch's start, so that further parts simply extend it.
    batches.back().count = Count(indices) - batches.back().first;
}

}  // namespace Engine
