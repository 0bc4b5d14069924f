#include "platform/gl/backdrop.h"

namespace Platform {
namespace {

// One triangle that covers the viewport, from its vertex number alone.
constexpr std::string_view kVertexShader = R"(
void main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0); })";

// The folds hang mirrored about the window's middle, so both sides show the same curtain, and keep their width in
// the units of a 720-high screen, as the game's own shapes do.
constexpr std::string_view kFragmentShader = R"(
uniform vec2 window;
uniform vec4 game;
out vec4 result;

const vec3 kTop = vec3(58.0, 44.0, 116.0) / 255.0;
const vec3 kBottom = vec3(43.0, 33.0, 89.0) / 255.0;
const vec3 kWell = vec3(27.0, 21.0, 59.0) / 255.0;
const float kFold = 56.0;
const float kShadow = 40.0;

void main() {
    vec2 point = gl_FragCoord.xy;
    float unit = min(window.x, window.y) / 720.0;
    float across = abs(point.x - window.x * 0.5) / (kFold * unit);
    float fold = 0.5 + 0.5 * cos(6.2831853 * across);
    vec3 cloth = mix(kBottom, kTop, point.y / window.y);
    cloth = mix(kWell, cloth, 0.6 + 0.4 * sqrt(fold));
    vec2 outside = max(game.xy - point, point - game.zw);
    float away = max(max(outside.x, outside.y), 0.0) / (kShadow * unit);
    result = vec4(mix(kWell, cloth, 0.45 + 0.55 * smoothstep(0.0, 1.0, away)), 1.0);
})";

}  // namespace

Backdrop::Backdrop() : program(kVertexShader, kFragmentShader) {}

void Backdrop::Frame(const RenderTarget& picture, GLuint framebuffer, Engine::Vec2i window, PixelArea game) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, window.x, window.y);
    // Only the bars are drawn, each in a scissor of its own: the game's picture covers the rest.
    const PixelArea bars[] = {{{0, 0}, {game.min.x, window.y}},
                              {{game.max.x, 0}, window},
                              {{game.min.x, 0}, {game.max.x, game.min.y}},
                              {{game.min.x, game.max.y}, {game.max.x, window.y}}};
    program.Use();
    glUniform2f(program.Uniform("window"), static_cast<float>(window.x), static_cast<float>(window.y));
    glUniform4f(program.Uniform("game"), static_cast<float>(game.min.x), static_cast<float>(game.min.y),
                static_cast<float>(game.max.x), static_cast<float>(game.max.y));
    glBindVertexArray(noVertices);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelArea& bar : bars) {
        const Engine::Vec2i size = bar.max - bar.min;
        if (size.x <= 0 || size.y <= 0) continue;
        glScissor(bar.min.x, bar.min.y, size.x, size.y);
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
    picture.CopyTo(framebuffer, game.min, game.max - game.min);
}

}  // namespace Platform
