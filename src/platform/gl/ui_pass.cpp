#include "platform/gl/ui_pass.h"

#include <cstddef>

namespace Platform {
namespace {

using Engine::Atlas;
using Engine::UiVertex;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inLocal;
layout(location = 3) in vec4 inRadii;
layout(location = 4) in vec4 inBox;
layout(location = 5) in vec3 inImage;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
out vec3 local;
flat out vec4 radii, box, image;

void main() {
    gl_Position = vec4(positionAndUv.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = positionAndUv.zw;
    color = inColor;
    local = inLocal.xyz;
    radii = inRadii;
    box = vec4(inBox.xyz, 1.0 / inBox.w);
    image = vec4(inImage, inLocal.w);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 color;
in vec3 local;       // position in the box, distance from the glint
flat in vec4 radii;
flat in vec4 box;    // half size, stroke, edge sharpness
flat in vec4 image;  // textured, threshold, sharpness, grey
out vec4 result;

void main() {
    vec2 side = local.y > 0.0 ? radii.xy : radii.wz;
    float radius = local.x < 0.0 ? side.x : side.y;
    vec2 beyond = abs(local.xy) - box.xy + radius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    float cover = clamp(0.5 + min(-outside, outside + box.z) * box.w, 0.0, 1.0);

    vec4 texel = texture(atlas, uv);
    if (image.z > 0.0) texel = vec4(clamp((texel.a - image.y) * image.z + 0.5, 0.0, 1.0));
    result = (image.x > 0.0 ? texel * color : color) * (cover * cover * (3.0 - 2.0 * cover));

    float light = dot(result.rgb, vec3(0.24, 0.47, 0.09)) + 0.16 * result.a;
    result.rgb = mix(result.rgb, vec3(light), image.w);
    result.rgb = mix(result.rgb, result.aaa, 0.55 * max(0.0, 1.0 - abs(local.z)));
})";

constexpr std::string_view kPlainFragmentShader = R"(
in vec4 color;
out vec4 result;

void main() { result = color; })";

}  // namespace

UiPass::UiPass() : boxProgram(kVertexShader, kFragmentShader), plainProgram(kVertexShader, kPlainFragmentShader) {
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    constexpr GLuint kFloats = sizeof(UiVertex) / sizeof(float);
    static_assert(kFloats == 23, "the vertex shader reads the vertex four floats at a time");
    for (GLuint first = 0; first < kFloats; first += 4) {
        glEnableVertexAttribArray(first / 4);
        glVertexAttribPointer(first / 4, static_cast<GLint>(std::min(4u, kFloats - first)), GL_FLOAT, GL_FALSE,
                              sizeof(UiVertex), reinterpret_cast<const void*>(first * sizeof(float)));
    }
    glBindVertexArray(0);

    glBindTexture(GL_TEXTURE_2D, atlas);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::kSize, Atlas::kSize);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
}

void UiPass::UploadImages() {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    for (const auto& [corner, bitmap] : list.TakeUploads()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }
}

void UiPass::Draw(Engine::Vec2i screenSize, DrawStats& stats) {
    list.Build();
    UploadImages();
    if (list.Indices().empty()) return;

    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Indices().size_bytes()), list.Indices().data(),
                 GL_STREAM_DRAW);

    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Engine::DrawList::Batch& batch : list.Batches()) {
        const Program& program = batch.isPlain ? plainProgram : boxProgram;
        program.Use();
        glUniform2f(program.Uniform("screenSize"), static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
        glDrawElements(GL_TRIANGLES, batch.count, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.first * sizeof(uint32_t)));
        stats.Count(batch.count);
    }
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace Platform
