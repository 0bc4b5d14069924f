#include "platform/gl/ui_pass.h"

#include "platform/gl/page_changes.h"
#include "platform/gl/page_picture.h"
#include "platform/gl/world_pass.h"

namespace Platform {
namespace {

using Engine::Atlas;
using Engine::Count;
using Engine::DrawList;
using Engine::UiVertex;
using Engine::Vec2i;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 positionAndUv;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inLocal;
layout(location = 3) in vec4 inRadii;
layout(location = 4) in vec4 inBox;
layout(location = 5) in vec3 inImage;
uniform vec2 screenSize;
uniform vec2 atlasScale;  // The device holds only the atlas's top rows.
out vec2 uv;
out vec4 color;
out vec3 local;
flat out vec4 radii, box, image;

void main() {
    gl_Position = vec4(positionAndUv.xy / screenSize * 2.0 - 1.0, 0.0, 1.0);
    uv = positionAndUv.zw * atlasScale;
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

GlTexture AtlasTexture(int rows) {
    GlTexture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::kSize, rows);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

// What the screen's canvases drew, kept between frames: what changed since, which cells lay it over the frame and how,
// and the picture itself.
struct UiPass::Cache {
    // What must be drawn again of the new list.
    void Look(const DrawList& list, Vec2i screenSize) {
        if (picture.Reshape(screenSize)) changes.Forget();
        picture.WillRedraw(changes.Look(list, screenSize));
    }
    // Once the picture is drawn again from the list looked at.
    void Remember() {
        changes.Remember();
        picture.Upload(cells.Classify(changes.Drawn(), changes.Changes(), picture.Size()));
    }

    PagePicture picture;
    PageChanges changes;
    PageCells cells;
    std::vector<uint32_t> clipped;  // The indices of the triangles that reach into a part drawn again.
    GlBuffer clippedBuffer;
};

UiPass::UiPass(bool caches)
    : boxProgram(kVertexShader, kFragmentShader),
      plainProgram(kVertexShader, kPlainFragmentShader),
      cache(caches ? std::make_unique<Cache>() : nullptr) {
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
    GrowAtlas(1);
}

UiPass::~UiPass() = default;

// A texture of the atlas's full size would take 64 MB, most of it never used; so it starts small and grows, and the
// texture coordinates are scaled to it by a power of two, which changes no sample.
void UiPass::GrowAtlas(int rows) {
    constexpr int kLeastRows = 256;
    int grown = std::max(atlasRows, kLeastRows);
    while (grown < rows) grown *= 2;
    grown = std::min(grown, Atlas::kSize);
    if (grown == atlasRows) return;

    GlTexture larger = AtlasTexture(grown);
    if (atlasRows > 0) CopyAtlasInto(larger);
    atlas = std::move(larger);
    atlasRows = grown;
    if (cache) cache->changes.Forget();
}

void UiPass::CopyAtlasInto(GLuint larger) const {
    GLint drawing = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawing);
    const GlFramebuffer from, to;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, atlas, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, larger, 0);
    glBlitFramebuffer(0, 0, Atlas::kSize, atlasRows, 0, 0, Atlas::kSize, atlasRows, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
}

void UiPass::UploadImages() {
    std::vector<Atlas::Upload> uploads = list.TakeUploads();
    int rows = 0;
    for (const Atlas::Upload& upload : uploads) rows = std::max(rows, upload.corner.y + upload.bitmap.height);
    if (rows > atlasRows) GrowAtlas(rows);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    for (const auto& [corner, bitmap] : uploads) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels.data());
    }
    // New pictures take places that nothing drew from, and each has a border of its own, so only an atlas emptied or
    // grown changes what the picture was drawn from.
    if (cache && list.AtlasWasCleared()) cache->changes.Forget();
}

void UiPass::Prepare(Vec2i screenSize, DrawStats& stats) {
    list.Build();
    UploadImages();
    if (cache) cache->Look(list, screenSize);
    SendTriangles(cache && cache->changes.Changes().empty());
    if (cache) {
        UpdateCache(screenSize, stats);
        cache->picture.FindKeepable(cache->cells.Laid());
    }
    isPrepared = true;
}

// When the screen's part is not drawn again, only the city's part of the list is read: the rest stays behind.
void UiPass::SendTriangles(bool isStill) {
    const std::span<const UiVertex> vertices =
        isStill ? list.Vertices().first(list.ScreenFirstVertex()) : list.Vertices();
    const std::span<const uint32_t> indices = isStill ? list.Indices().first(list.ScreenFirstIndex()) : list.Indices();
    if (indices.empty()) return;
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    glBindVertexArray(0);
}

std::optional<PixelArea> UiPass::Keepable() const {
    if (!isPrepared || !cache || cache->picture.Keepable().IsEmpty()) return std::nullopt;
    return PixelArea{cache->picture.Keepable().min, cache->picture.Keepable().max};
}

void UiPass::Draw(Vec2i screenSize, DrawStats& stats, bool isKept) {
    if (!std::exchange(isPrepared, false)) {
        Prepare(screenSize, stats);
        isPrepared = false;
        isKept = false;  // Nobody was told what the frame could keep.
    }
    if (!cache) return DrawBatches(0, Count(list.Indices()), screenSize, stats);
    GLint into = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &into);
    isKept = isKept && cache->picture.CanKeep(into);
    // The city's canvases stay out of the kept part, as its copy would have covered them.
    if (isKept) WorldPass::SpareKept();
    DrawBatches(0, list.ScreenFirstIndex(), screenSize, stats);
    glDisable(GL_STENCIL_TEST);
    cache->picture.LayOver(cache->cells.Laid(), stats, into, isKept);
}

// The batches, or their parts, that lie between two indices.
void UiPass::DrawBatches(int first, int end, Vec2i screenSize, DrawStats& stats) const {
    if (first >= end) return;
    BeginDrawing();
    for (const DrawList::Batch& batch : list.Batches()) {
        const int from = std::max(batch.first, first), to = std::min(batch.first + batch.count, end);
        if (from < to) DrawRun({from, to - from, batch.isPlain}, screenSize, stats);
    }
    EndDrawing();
}

void UiPass::BeginDrawing() const {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glBindVertexArray(layout);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void UiPass::EndDrawing() const {
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// The indices of a run, counted from the start of the bound index buffer.
void UiPass::DrawRun(const DrawList::Batch& run, Vec2i screenSize, DrawStats& stats) const {
    const Program& program = run.isPlain ? plainProgram : boxProgram;
    program.Use();
    glUniform2f(program.Uniform("screenSize"), static_cast<float>(screenSize.x), static_cast<float>(screenSize.y));
    glUniform2f(program.Uniform("atlasScale"), 1, static_cast<float>(Atlas::kSize) / static_cast<float>(atlasRows));
    glDrawElements(GL_TRIANGLES, run.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(run.first * sizeof(uint32_t)));
    stats.Count(run.count);
}

void UiPass::UpdateCache(Vec2i screenSize, DrawStats& stats) {
    if (cache->changes.Changes().empty()) return;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, cache->picture.Framebuffer());
    glViewport(0, 0, screenSize.x, screenSize.y);
    glClearColor(0, 0, 0, 0);
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& change : cache->changes.Changes()) Redraw(change, screenSize, stats);
    glDisable(GL_SCISSOR_TEST);
    cache->Remember();
    stats.pagesChanged = true;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
}

// Clears a rectangle of the picture and draws into it only the triangles that reach into it, in their order: the
// others leave its pixels as they are, and a small moving part then costs what its own triangles cost.
void UiPass::Redraw(const PixelRect& change, Vec2i screenSize, DrawStats& stats) {
    glScissor(change.min.x, change.min.y, change.max.x - change.min.x, change.max.y - change.min.y);
    stats.pagesRedrawn += change.Area();
    glClear(GL_COLOR_BUFFER_BIT);
    if (change == PixelRect{{0, 0}, screenSize})
        return DrawBatches(list.ScreenFirstIndex(), Count(list.Indices()), screenSize, stats);
    const std::vector<DrawList::Batch> runs = cache->changes.Clip(list, change, cache->clipped);
    BeginDrawing();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cache->clippedBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(cache->clipped).size_bytes()),
                 cache->clipped.data(), GL_STREAM_DRAW);
    for (const DrawList::Batch& run : runs) DrawRun(run, screenSize, stats);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    EndDrawing();
}

}  // namespace Platform
