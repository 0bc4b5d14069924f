#pragma once

#include <span>

#include "platform/gl/page_cells.h"
#include "platform/gl/program.h"

namespace Platform {

// The pages' picture, kept between frames and laid over each frame as its cells tell; and the part of it that the last
// frame was given, which a frame that still holds it may keep.
class PagePicture {
public:
    PagePicture();

    // Tells whether it took a new size, which holds no picture yet.
    bool Reshape(Engine::Vec2i newSize);
    Engine::Vec2i Size() const { return size; }
    GLuint Framebuffer() const { return framebuffer; }
    // The picture is to be drawn again there: what the frame was given there is no longer what it holds.
    void WillRedraw(std::span<const PixelRect> changes);
    // Sends the corners of the cells laid over by blending or in a colour.
    void Upload(const Laying& laying);
    // The part that a frame may keep: the largest part copied by the last LayOver, when this one copies the same part
    // again and nothing was drawn again over it since.
    void FindKeepable(const Laying& laying) { keepable = laying.Largest() == laid ? laid : PixelRect{}; }
    const PixelRect& Keepable() const { return keepable; }
    // Whether the framebuffer `into` may keep that part: the one that it was copied into.
    bool CanKeep(GLint into) const { return !keepable.IsEmpty() && into == laidInto; }
    // Into the framebuffer `into`, which holds the largest part copied as the last LayOver left it when `isKept`.
    void LayOver(const Laying& laying, DrawStats& stats, GLint into, bool isKept);

private:
    void Copy(std::span<const PixelRect> copied, const PixelRect& kept, bool isKept, DrawStats& stats) const;
    void Blend(const Laying& laying, DrawStats& stats) const;
    void DrawCells(const Program& program, int first, int count, DrawStats& stats) const;

    Program composite, uniform;
    GlTexture color;
    GlFramebuffer framebuffer;
    GlVertexArray cellLayout;
    GlBuffer cellBuffer;
    Engine::Vec2i size{0};
    PixelRect laid{};      // The largest copied by the last LayOver, unless drawn again since.
    GLint laidInto = -1;   // The framebuffer that it was copied into.
    PixelRect keepable{};  // Of this frame, once prepared.
};

}  // namespace Platform
