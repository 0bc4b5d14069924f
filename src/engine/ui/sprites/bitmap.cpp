/*
 * Reads colours between the pixels of a bitmap, and makes a half-size copy through that same
 * reading.
 */
#include "engine/ui/sprites/bitmap.h"

#include <cmath>

namespace Engine {
namespace {

Vec4 Fetch(const Bitmap& bitmap, int x, int y) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return Vec4(0);
    const Bitmap::Pixel pixel = bitmap.At(x, y);
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

}  // namespace

Vec4 Bitmap::Sample(Vec2 point) const {
    // Pixel centres lie at halves, so x = 2.5 gives pixel 2 with a weight of 0 for its neighbour.
    const int x = static_cast<int>(std::floor(point.x - 0.5f));
    const int y = static_cast<int>(std::floor(point.y - 0.5f));
    const Vec2 weight = point - 0.5f - Vec2(x, y);
    const Vec4 lower = glm::mix(Fetch(*this, x, y), Fetch(*this, x + 1, y), weight.x);
    const Vec4 upper = glm::mix(Fetch(*this, x, y + 1), Fetch(*this, x + 1, y + 1), weight.x);
    return glm::mix(lower, upper, weight.y) / 255.0f;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            // This point is the corner that four pixels share, so each weighs a quarter. With an
            // odd width, the last column is averaged with clear pixels.
            const glm::u8vec4 mean(Sample({2 * x + 1, 2 * y + 1}) * 255.0f + 0.5f);
            half.At(x, y) = {mean.r, mean.g, mean.b, mean.a};
        }
    }
    return half;
}

}  // namespace Engine
