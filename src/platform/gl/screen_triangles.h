#pragma once

#include <optional>
#include <vector>

#include "platform/gl/pixel_rect.h"

namespace Platform {

// The screen's part of a draw list as it was drawn, and the rectangles that its triangles make.
struct ScreenTriangles {
    std::vector<Engine::UiVertex> vertices;
    std::vector<uint32_t> indices;  // Counted from the screen's first vertex.
    std::vector<bool> plain;        // For each triangle, whether the plain shader draws it.

    // The pixels that the triangle at `first` reaches.
    PixelRect PixelsAt(size_t first, Engine::Vec2i size) const {
        return PixelsOf(TriangleRect(vertices, &indices[first]), size);
    }
    // The rectangle that the triangle at `first` and the next one make together: the two halves of a rectangle, split
    // along one of its diagonals.
    std::optional<Engine::Rect> RectangleAt(size_t first) const;
    // A rectangle that the plain shader draws in one colour.
    std::optional<Engine::Rect> PlainRectangleAt(size_t first) const;
    // The pixels that the rectangle at `first` leaves opaque, whatever lay beneath them: all of a plain one of opaque
    // colour; of a rounded box's part without an image, those whose middles lie at least half its edge's width inside
    // the box, where the edge's fade has ended (a hair less, which still rounds to an opaque eight-bit alpha).
    PixelRect OpaquePixelsAt(size_t first, Engine::Vec2i size) const;

private:
    struct BoxFrame;

    int LeftOutCorner(size_t first, const Engine::Rect& bounds) const;
    bool IsOpaqueFill(size_t first) const;
    std::optional<BoxFrame> FrameAt(size_t first, const Engine::Rect& rect) const;
    static PixelRect OpaqueArm(const Engine::UiVertex& model, const BoxFrame& frame, const Engine::Rect& rect,
                               Engine::Vec2i size);
};

}  // namespace Platform
