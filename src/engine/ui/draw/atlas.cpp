/*
 * Packs bitmaps into rows, called shelves, of a square texture and queues each for upload. Add
 * reserves space for the image and its one-pixel border, then records the texture coordinates of
 * the image alone.
 */
#include "engine/ui/draw/atlas.h"

namespace Engine {
namespace {

constexpr int kShelfStep = 16;

// With its edge repeated once all round, so that filtering never reaches a neighbour.
Bitmap Bordered(const Bitmap& bitmap) {
    Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < bordered.height; ++y)
        for (int x = 0; x < bordered.width; ++x)
            bordered.At(x, y) =
                bitmap.At(std::clamp(x - 1, 0, bitmap.width - 1), std::clamp(y - 1, 0, bitmap.height - 1));
    return bordered;
}

}  // namespace

std::optional<Rect> Atlas::Add(Key key, const Bitmap& bitmap) {
    if (bitmap.Empty()) return std::nullopt;
    const std::optional<Vec2i> corner = Reserve(bitmap.width + 2, bitmap.height + 2);
    // Once set, Find paints nothing new until Clear.
    isFull = !corner;
    if (isFull) return std::nullopt;

    uploads.push_back({*corner, Bordered(bitmap)});
    // Skips the border: a 30 by 20 image at corner (0, 0) gets (1, 1) to (31, 21), divided by the
    // texture size.
    const Vec2 inner = Vec2(*corner) + 1.0f;
    return places[key] = {inner / float{kSize}, (inner + bitmap.Size()) / float{kSize}};
}

std::optional<Vec2i> Atlas::Reserve(int width, int height) {
    // Rounded up so that similar heights share shelves: 22 becomes 32.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves, [&](const Shelf& each) { return each.height == shelfHeight && each.used + width <= kSize; });
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
        if (top + shelfHeight > kSize || width > kSize) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, shelfHeight, 0});
    }
    // Hands out the old end of the shelf and advances it by the width.
    return Vec2i(std::exchange(shelf->used, shelf->used + width), shelf->bottom);
}

}  // namespace Engine
