/*
 * Turns a glyph's coverage into a signed distance field, from which its edge can be drawn at other
 * sizes or thickened. Distances to the inside and to the outside are spread separately and then
 * subtracted.
 */
#include "engine/ui/type/distance_field.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Stands for no edge found; as a square it means 1000 pixels.
constexpr float kFar = 1e6f;

// Squared distances are separable, and none matters beyond `reach`: spread them along the rows, then the columns.
void Spread(std::vector<float>& squares, int width, int height, int reach) {
    // The second pass reads only this copy while it writes `squares`, so no result feeds into
    // another. The loop bounds keep i + step within its row, and then within the picture.
    std::vector<float> rows(squares.size(), kFar);
    for (int step = -reach; step <= reach; ++step) {
        const auto cost = static_cast<float>(step * step);
        for (int y = 0; y < height; ++y)
            for (int i = y * width + std::max(0, -step); i < (y + 1) * width - std::max(0, step); ++i)
                rows[i] = std::min(rows[i], squares[i + step] + cost);
    }
    for (int step = -reach; step <= reach; ++step) {
        const auto cost = static_cast<float>(step * step);
        for (int i = std::max(0, -step) * width; i < (height - std::max(0, step)) * width; ++i)
            squares[i] = std::min(squares[i], rows[i + step * width] + cost);
    }
}

// A partly covered pixel tells how far the edge passes from its centre.
float SquaredSeed(float cover) { return cover <= 0 ? kFar : std::pow(std::max(0.0f, 0.5f - cover), 2.0f); }

}  // namespace

Bitmap ToDistanceField(const Bitmap& coverage, float spread) {
    std::vector<float> toInside, toOutside;
    for (const Bitmap::Pixel pixel : coverage.pixels) {
        const float cover = static_cast<float>(pixel.a) / 255;
        toInside.push_back(SquaredSeed(cover));
        toOutside.push_back(SquaredSeed(1 - cover));
    }
    Spread(toInside, coverage.width, coverage.height, static_cast<int>(spread));
    Spread(toOutside, coverage.width, coverage.height, static_cast<int>(spread));

    Bitmap field(coverage.width, coverage.height);
    for (std::size_t i = 0; i < field.pixels.size(); ++i) {
        // Positive inside the glyph and negative outside.
        const float depth = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
        // The edge gets 0.5, and depths beyond the spread saturate. With a spread of 8, a depth of
        // 4 gives 0.75, stored as 191.
        const auto value =
            static_cast<std::uint8_t>(std::lround(std::clamp(0.5f + depth / (2 * spread), 0.0f, 1.0f) * 255));
        field.pixels[i] = {value, value, value, value};
    }
    return field;
}

}  // namespace Engine
