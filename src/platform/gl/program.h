#pragma once

#include "platform/gl/gl.h"

#include <string_view>

namespace Platform {

// A linked pair of shaders. The sources leave out the version line and the precision, which is high.
class Program {
public:
    // Throws with the compiler's message. The prelude goes before both sources.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id); }

    void Use() const { glUseProgram(id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }
    void BindBlock(const char* name, GLuint binding) const;

private:
    GLuint id;
};

}  // namespace Platform
