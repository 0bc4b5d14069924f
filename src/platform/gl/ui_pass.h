#pragma once

#include "engine/ui/draw/draw_list.h"
#include "platform/gl/program.h"

namespace Platform {

// Draws every canvas over whatever the bound framebuffer holds.
class UiPass {
public:
    UiPass();
    void Draw(Engine::Vec2i screenSize, DrawStats& stats);

private:
    void UploadImages();

    Engine::DrawList list;
    Program boxProgram, plainProgram;
    GlVertexArray layout;
    GlBuffer vertexBuffer, indexBuffer;
    GlTexture atlas;
};

}  // namespace Platform
