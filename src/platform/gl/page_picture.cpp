/*
 * Keeps the pages' drawn picture in a texture and lays it over a frame in two ways: opaque runs
 * are blitted, other cells are drawn as blended triangles. Reshape must have sized the texture,
 * and Upload must have filled the corner buffer, before LayOver draws from them. One rectangle and
 * one framebuffer number carry over from a LayOver to the next, so that a part already in place
 * can be skipped; Reshape and WillRedraw empty that rectangle once its pixels are out of date.
 */
#include "platform/gl/page_picture.h"

#include <algorithm>
#include <cstddef>

namespace Platform {

using Engine::Count;
using Engine::Vec2i;

namespace {

// Positions are in screen pixels: at a width of 1920, x = 480 gives uv 0.25 and clip position
// -0.5, so each pixel reads the texel at its own place.
constexpr std::string_view kCompositeVertexShader = R"(
layout(location = 0) in vec2 position;
uniform vec2 screenSize;
out vec2 uv;

void main() {
    uv = position / screenSize;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// A plain copy, which the software rasteriser has a fast path for.
constexpr std::string_view kCompositeFragmentShader = R"(
uniform sampler2D cached;
in vec2 uv;
out vec4 result;

void main() { result = texture(cached, uv); })";

// Where the picture holds nothing but one rectangle of plain colour, that colour is laid over the frame instead: the
// same pixels, without reading the picture.
constexpr std::string_view kUniformVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec4 inColor;
uniform vec2 screenSize;
flat out vec4 color;

void main() {
    color = inColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kUniformFragmentShader = R"(
flat in vec4 color;
out vec4 result;

void main() { result = color; })";

}  // namespace

PagePicture::PagePicture()
    : composite(kCompositeVertexShader, kCompositeFragmentShader),
      uniform(kUniformVertexShader, kUniformFragmentShader) {
    using Corner = Laying::Corner;
    glBindVertexArray(cellLayout);
    // An attribute pointer captures the buffer bound at that moment, so the buffer comes first;
    // Upload later refills the same buffer and this layout stays valid.
    glBindBuffer(GL_ARRAY_BUFFER, cellBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Corner),
                          reinterpret_cast<const void*>(offsetof(Corner, color)));
    glBindVertexArray(0);
}

bool PagePicture::Reshape(Vec2i newSize) {
    if (newSize == size) return false;
    size = newSize;
    // Storage from glTexStorage2D can't be resized, so a new size needs a new texture object.
    color = GlTexture();
    glBindTexture(GL_TEXTURE_2D, color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    // An empty rectangle makes FindKeepable yield an empty part, which CanKeep then turns down.
    laid = {};
    return true;
}

void PagePicture::WillRedraw(std::span<const PixelRect> changes) {
    // The upper edges are exclusive: a change that ends at x = 10 doesn't disturb a laid part that
    // starts at x = 10.
    if (std::ranges::any_of(changes, [&](const PixelRect& change) { return change.Meets(laid); })) laid = {};
}

void PagePicture::Upload(const Laying& laying) {
    glBindBuffer(GL_ARRAY_BUFFER, cellBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(laying.corners).size_bytes()),
                 laying.corners.data(), GL_STATIC_DRAW);
}

void PagePicture::LayOver(const Laying& laying, DrawStats& stats, GLint into, bool isKept) {
    stats.pagesLaidOver += laying.laidOver;
    const PixelRect kept = isKept ? laying.Largest() : PixelRect{};
    stats.pagesKept += kept.Area();
    laid = laying.Largest();
    laidInto = into;
    Copy(laying.copied, kept, isKept, stats);
    Blend(laying, stats);
}

// The opaque cells are copied as they are: a copy between pictures of one format is a plain copy of memory to the
// software rasteriser, where drawing them costs its whole shader path for every pixel.
void PagePicture::Copy(std::span<const PixelRect> copied, const PixelRect& kept, bool isKept, DrawStats& stats) const {
    for (const PixelRect& run : copied) stats.pagesCopied += run == kept ? 0 : run.Area();
    // The kept part is itself one of the runs, so with isKept a single run leaves nothing to blit,
    // and no draw call is counted.
    if (Count(copied) <= (isKept ? 1 : 0)) return;
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    for (const PixelRect& run : copied)
        if (run != kept)
            glBlitFramebuffer(run.min.x, run.min.y, run.max.x, run.max.y, run.min.x, run.min.y, run.max.x, run.max.y,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));
    ++stats.drawCalls;
}

void PagePicture::Blend(const Laying& laying, DrawStats& stats) const {
    if (laying.blendedCorners + laying.plainCorners == 0) return;
    glBindVertexArray(cellLayout);
    glEnable(GL_BLEND);
    // The colours are already multiplied by their alpha: 0.3 at alpha 0.5 over 0.8 gives 0.3 + 0.8
    // * 0.5 = 0.7.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (laying.blendedCorners > 0) {
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, color);
    }
    // The buffer holds the blended corners first and the plain ones right after: with 12 and 6,
    // composite draws 0 to 11 and uniform draws 12 to 17.
    DrawCells(composite, 0, laying.blendedCorners, stats);
    DrawCells(uniform, laying.blendedCorners, laying.plainCorners, stats);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

void PagePicture::DrawCells(const Program& program, int first, int count, DrawStats& stats) const {
    if (count == 0) return;
    program.Use();
    glUniform2f(program.Uniform("screenSize"), static_cast<float>(size.x), static_cast<float>(size.y));
    glDrawArrays(GL_TRIANGLES, first, count);
    stats.Count(count);
}

}  // namespace Platform
