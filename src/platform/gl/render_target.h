#pragma once

#include <filesystem>
#include <vector>

#include "engine/core/math.h"
#include "platform/gl/gl.h"

namespace Platform {

// A part of a picture in whole pixels, from its bottom left corner.
struct PixelArea {
    Engine::Vec2i min, max;
    bool operator==(const PixelArea&) const = default;
};

// A picture to draw into, with depth and stencil.
class RenderTarget {
public:
    // Does nothing when it has that shape already; tells whether it took a new one, which holds no picture yet.
    bool Reshape(Engine::Vec2i newSize, int newSamples = 0);
    // Also sets the viewport.
    void Bind() const;
    // Stretches it over a rectangle of another framebuffer.
    void CopyTo(GLuint destination, Engine::Vec2i origin, Engine::Vec2i extent) const;
    // RGBA, the bottom row first.
    std::vector<uint8_t> ReadPixels() const;
    // Opaque, the top row first.
    void SavePng(const std::filesystem::path& file) const;

    GLuint Framebuffer() const { return framebuffer; }
    Engine::Vec2i Size() const { return size; }

private:
    GlFramebuffer framebuffer;
    GlRenderbuffer color, depth;
    Engine::Vec2i size;
    int samples = 0;
};

}  // namespace Platform
