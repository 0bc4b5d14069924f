#pragma once

#include "platform/gl/program.h"
#include "platform/gl/render_target.h"

namespace Platform {

// What a window shows beside the game where it is wider or taller than the game's shape: a curtain in the game's own
// purple, folded and darkening into the shadow that the game casts on it.
class Backdrop {
public:
    Backdrop();

    // Fills a framebuffer of `window` pixels, and lays the game's picture over it at `game`.
    void Frame(const RenderTarget& picture, GLuint framebuffer, Engine::Vec2i window, PixelArea game) const;

private:
    Program program;
    GlVertexArray noVertices;
};

}  // namespace Platform
