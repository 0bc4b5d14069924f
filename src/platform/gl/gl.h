#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Platform {

// Owns one OpenGL object.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &id); }
    GlObject(GlObject&& other) noexcept : id(std::exchange(other.id, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~GlObject() { Delete(1, &id); }

    operator GLuint() const { return id; }

private:
    GLuint id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

// What one frame asked of the graphics device.
struct DrawStats {
    int drawCalls = 0;
    long triangles = 0;
    bool pagesChanged = false;  // Whether the pages had to be drawn again, or a picture of them was laid over.
    long pagesRedrawn = 0;      // How many of the picture's pixels were drawn again.
    long pagesLaidOver = 0;     // How many of the picture's pixels were laid over the frame.
    long pagesCopied = 0;       // How many of those were copied as they are, since nothing beneath shows through.
    long pagesKept = 0;  // How many of those the frame still held from the frame before, and so were not copied again.

    void Count(long indices, long instances = 1) {
        ++drawCalls;
        triangles += indices / 3 * instances;
    }
};

}  // namespace Platform
