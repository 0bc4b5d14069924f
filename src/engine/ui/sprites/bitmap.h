#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

// A picture in memory: premultiplied RGBA, bottom row first.
struct Bitmap {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
    };

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    bool Empty() const { return pixels.empty(); }
    Vec2 Size() const { return {width, height}; }
    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Channels from 0 to 1, interpolated between pixel centres; clear outside the picture.
    Vec4 Sample(Vec2 point) const;
    Bitmap Halved() const;

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace Engine
