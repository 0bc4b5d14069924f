/*
 * Holds a colour and a depth-stencil renderbuffer behind one framebuffer, which Reshape must size
 * before anything is drawn or read. Bind directs drawing here; CopyTo and ReadPixels take the
 * colour back out, and SavePng builds on ReadPixels. These calls leave their framebuffer bindings
 * changed.
 */
#include "platform/gl/render_target.h"

#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace Platform {

using Engine::Vec2i;

bool RenderTarget::Reshape(Vec2i newSize, int newSamples) {
    // A size of 0 by 0 becomes 1 by 1 before the comparison, so asking for it again changes
    // nothing.
    newSize = glm::max(newSize, 1);
    if (newSize == size && newSamples == samples) return false;
    size = newSize;
    samples = newSamples;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("The graphics driver cannot draw a picture of this size");
    return true;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::CopyTo(GLuint destination, Vec2i origin, Vec2i extent) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // OpenGL ES resolves samples only between identical rectangles, so a multisampled target needs
    // a zero origin and an extent equal to its size.
    glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, origin.x + extent.x, origin.y + extent.y,
                      GL_COLOR_BUFFER_BIT, extent == size ? GL_NEAREST : GL_LINEAR);
}

std::vector<uint8_t> RenderTarget::ReadPixels() const {
    std::vector<uint8_t> pixels(static_cast<size_t>(size.x) * size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void RenderTarget::SavePng(const std::filesystem::path& file) const {
    const int pitch = size.x * 4;
    std::vector<uint8_t> pixels = ReadPixels();
    // Each row trades places with its mirror: of 5 rows, 0 swaps with 4 and 1 with 3, while the
    // middle one stays.
    for (int row = 0; row < size.y / 2; ++row)
        std::swap_ranges(&pixels[row * pitch], &pixels[row * pitch] + pitch, &pixels[(size.y - 1 - row) * pitch]);
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;

    // The surface borrows the pixels without copying them, so the vector must outlive it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}

}  // namespace Platform
