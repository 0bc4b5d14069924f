/*
 * Builds a GL program by compiling both stages behind a common header and then linking them, with
 * one check that turns a failure of either step into an exception carrying the driver's log.
 */
#include "platform/gl/program.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace Platform {
namespace {

constexpr std::string_view kHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n"
    "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";

void Check(GLuint object, GLenum status, auto getStatus, auto getLog) {
    GLint ok = 0;
    getStatus(object, status, &ok);
    if (ok) return;
    char log[2048] = {};
    getLog(object, sizeof log, nullptr, log);
    throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log));
}

void Attach(GLuint program, GLenum stage, std::string_view prelude, std::string_view body) {
    // The version line has to come first in a shader, so the header precedes the prelude; the
    // newline keeps a prelude that ends in a directive from running into the body.
    const std::string source = fmt::format("{}{}\n{}", kHeader, prelude, body);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    Check(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, shader);
    // The shader stays alive while it is attached, so this only leaves its lifetime to the
    // program.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : id(glCreateProgram()) {
    Attach(id, GL_VERTEX_SHADER, prelude, vertexSource);
    Attach(id, GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glLinkProgram(id);
    Check(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

void Program::BindBlock(const char* name, GLuint binding) const {
    const GLuint block = glGetUniformBlockIndex(id, name);
    // A block that the linked program doesn't use has no index, and is passed over.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(id, block, binding);
}

}  // namespace Platform
