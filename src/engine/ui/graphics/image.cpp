/*
 * Draws rectangles filled with a picture or a vector shape, whole, partly filled, swept or with a
 * hole, and rectangles tiled with a repeating picture. Image::Draw builds the brush, picks one of
 * these ways, and the partial ones narrow the brush or the rectangle before handing over to
 * DrawContent. RawImage lays its tiles out by itself from a UV rectangle.
 */
#include "engine/ui/graphics/image.h"

#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/draw/draw_list.h"

namespace Engine {
namespace {

constexpr float kShinePeriod = 2.8f;
constexpr float kShineSweep = 0.8f;  // The seconds of each period that the glint takes to cross.
constexpr int kMaxTiles = 4096;

// Scales by one factor for both axes and centres the result. A 100 by 50 picture in a 200 by 200
// room has ratios 2 and 4: Contain gives 200 by 100, Cover 400 by 200, which the caller must cut
// to the room.
Rect Fitted(const Rect& room, Vec2 native, PictureFit fit) {
    if (fit == PictureFit::Stretch) return room;
    const Vec2 ratio = room.Size() / native;
    const Vec2 half =
        native * (fit == PictureFit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.0f;
    return {room.Center() - half, room.Center() + half};
}

}  // namespace

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);

void Image::SetSprite(Sprite value) {
    if (value.NativeSize() != sprite.NativeSize()) GetRect().MarkLayoutDirty();
    sprite = value;
    ownShape.layers.clear();
}

void Image::SetShape(Shape shape) {
    // Has to come first, because SetSprite empties ownShape and would wipe out the new shape.
    SetSprite(Sprite());
    ownShape = std::move(shape);
}

void Image::SetNativeSize() {
    if (sprite) GetRect().SetSize(sprite.NativeSize());
}

float Image::PreferredWidth() const { return sprite.AsShape() ? 0 : sprite.NativeSize().x; }

// Keeps the picture's proportions: 100 by 50 at a width of 300 asks for 150. Shapes ask for no
// room.
float Image::PreferredHeight(float width) const {
    const float native = PreferredWidth();
    return native > 0 ? sprite.NativeSize().y * width / native : 0;
}

const Shape* Image::CurrentShape() const { return sprite ? sprite.AsShape() : &ownShape; }

void Image::Draw(DrawList& list, const Brush& inherited) {
    Brush brush = inherited;
    brush.tint = brush.tint * GetColor();
    brush.grey = std::max(brush.grey, grey);
    // Runs from 0 to 1 during the sweep and on to 3.5 for the rest of the period. At 3.2 seconds
    // the remainder is 0.4, so the glint is half way.
    if (shine) brush.shine = static_cast<float>(std::fmod(Time::UnscaledTime(), kShinePeriod)) / kShineSweep;

    const Rect rect = GetRect().LaidOutRect();
    // A hole takes precedence over the fill amount, and neither sprite nor shape is drawn with it.
    if (hole)
        list.AddAroundHole(brush, rect, {hole->center - hole->halfSize, hole->center + hole->halfSize},
                           hole->cornerRadius);
    else if (fillAmount >= 1)
        DrawContent(list, brush, rect);
    else if (fillAmount > 0)
        fillFrom == FillFrom::Radial ? DrawSwept(list, brush, rect) : DrawPartly(list, brush, rect);
}

void Image::DrawContent(DrawList& list, const Brush& brush, const Rect& laidOut) const {
    if (const Shape* shape = CurrentShape()) return list.AddShape(brush, laidOut, *shape, outset);
    const Rect rect = outset == 0 ? laidOut : Rect{laidOut.min - outset, laidOut.max + outset};
    const Rect picture = Fitted(rect, sprite.NativeSize(), fit);
    list.AddPicture(brush, picture, sprite, picture.Intersection(rect), pictureRadii);
}

// A shape shrinks, so that a bar keeps its round end; a picture is cut.
void Image::DrawPartly(DrawList& list, Brush brush, Rect rect) const {
    const int axis = fillFrom == FillFrom::Left || fillFrom == FillFrom::Right ? kHorizontal : kVertical;
    const bool forwards = fillFrom == FillFrom::Left || fillFrom == FillFrom::Bottom;
    const float start = forwards ? rect.min[axis] : rect.max[axis], sign = forwards ? 1 : -1;
    const float length = rect.Size()[axis] * fillAmount;
    const float roundest = std::min(rect.Width(), rect.Height());

    // A shape never gets shorter than its smaller side, or its round ends would be squashed. A bar
    // of 200 by 20 at 0.5 becomes 100 long; at 0.05 it stays 20 long and is cut at 10.
    if (CurrentShape()) (forwards ? rect.max : rect.min)[axis] = start + sign * std::max(length, roundest);
    if (!CurrentShape() || length < roundest) {
        Vec2 inwards;
        inwards[axis] = -sign;
        brush.cuts[0] = {glm::abs(inwards) * (start + sign * length), inwards};
    }
    DrawContent(list, brush, rect);
}

// As two wedges, neither wider than a half turn.
void Image::DrawSwept(DrawList& list, Brush brush, const Rect& rect) const {
    // Each cut keeps the side that its direction points to, and two such halves can meet in at
    // most a half turn. A fill of 0.75 sweeps 270 degrees, drawn as 0 to 180 and then 180 to 270.
    const auto clockwiseOf = [](float degrees) { return Affine::Placed({}, -degrees).x; };
    const float sweep = fillAmount * 360;
    for (float from = 0; from < sweep; from += 180) {
        brush.cuts[0] = {rect.Center(), clockwiseOf(from)};
        brush.cuts[1] = {rect.Center(), -clockwiseOf(std::min(sweep, from + 180))};
        DrawContent(list, brush, rect);
    }
}

Rect RawImage::UvRect() const {
    // A 256 by 128 rectangle with a 64 by 64 texture gets 4 by 2 repeats. The lower bound of 1
    // avoids dividing by zero without a sprite.
    return uvRect.value_or(Rect{{0, 0}, GetRect().LaidOutRect().Size() / glm::max(TextureSize(), 1.0f)});
}

void RawImage::Draw(DrawList& list, const Brush& inherited) {
    const Rect rect = GetRect().LaidOutRect(), uv = UvRect();
    // The UV area is roughly the number of tiles, so this bounds the loops below; beyond the limit
    // nothing is drawn.
    if (!sprite || uv.IsEmpty() || uv.Width() * uv.Height() > kMaxTiles) return;
    Brush brush = inherited;
    brush.tint = brush.tint * GetColor();

    const Vec2 tile = rect.Size() / uv.Size();
    // Starts up to one tile before the rectangle, so that the pattern can scroll: a UV minimum of
    // 1.25 with tiles 64 wide begins 16 units to the left.
    const Vec2 first = rect.min - glm::fract(uv.min) * tile;
    for (float y = first.y; y < rect.max.y; y += tile.y)
        for (float x = first.x; x < rect.max.x; x += tile.x)
            list.AddTile(brush, {{x, y}, Vec2(x, y) + tile}, sprite, rect);
}

}  // namespace Engine
