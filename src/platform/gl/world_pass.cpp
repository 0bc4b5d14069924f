/*
 * Draws what a camera sees into a target: solid parts first, then flat shadows that darken them,
 * then see-through parts blended on top. Draw collects the batches, brings the shadow map up to
 * date, and only then binds and clears the target. An area kept from an earlier frame carries a
 * stencil mark that the draws test for. The batches' instances are uploaded once a frame, and each
 * batch is found in that buffer by its offset in the list.
 */
#include "platform/gl/world_pass.h"

#include "engine/render/camera.h"
#include "platform/gl/texture_cache.h"

namespace Platform {
namespace {

using namespace Engine;
using Part = DeviceMesh::Part;

// From this many indices on, it pays to leave out the triangles that the camera cannot see.
constexpr size_t kLargeMesh = 3000;

// Writes to the program in use, so the program must have been chosen through the shaders first.
void SetUniform(const Program& program, const char* name, Vec4 value) {
    glUniform4fv(program.Uniform(name), 1, &value.x);
}

bool IsDusky() { return ShaderGlobals::Current().nightColor != kWhite || ShaderGlobals::Current().nightRatio > 0; }

}  // namespace

WorldPass::WorldPass(bool hasSoftShadows) : hasSoftShadows(hasSoftShadows), shadowMap(hasSoftShadows ? 2048 : 1536) {
    // Fills the mask or emission unit when there is no map to bind there.
    std::ranges::fill(white.EditRows(0, 1), 255);
    white.Apply();
}

void WorldPass::Draw(const Camera& camera, const RenderTarget& target, DrawStats& stats,
                     const std::optional<PixelArea>& kept) {
    list.Collect(camera);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    // The map is drawn with the depth test and culling set above, since its own drawing sets
    // neither. It may leave its framebuffer bound, so the target is bound after it.
    shadowMap.Update(list, shaders, stats);

    target.Bind();
    const Color sky = camera.background * ShaderGlobals::Current().nightColor;
    glClearColor(sky.r, sky.g, sky.b, 1);
    Clear(target.Size(), kept);
    SetUpFrame(camera);
    // Every draw leaves the kept part alone; the flat shadows test their own bit beside it.
    if (kept) SpareKept();
    for (const Batch& batch : list.Batches()) {
        if (batch.material->transparent) continue;
        UseMaterial(*batch.material);
        DrawBatch(batch, Part::Solid, stats);
    }

    glEnable(GL_BLEND);
    // See-through surfaces are still hidden by solid ones, but without depth writes they don't
    // hide each other.
    glDepthMask(GL_FALSE);
    DrawFlatShadows(stats);
    // The flat shadows changed the stencil function and switched the test off at their end.
    if (kept) SpareKept();
    DrawSeeThrough(stats);

    glDisable(GL_STENCIL_TEST);
    // Clearing depth obeys this mask: left off, the next clear of the target or the shadow map
    // would leave old depths behind.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

// The clears together write as many bytes as one of the whole target.
void WorldPass::Clear(Vec2i size, const std::optional<PixelArea>& kept) {
    constexpr GLbitfield kAll = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    if (!kept) return glClear(kAll);
    const auto& [min, max] = *kept;
    const auto clear = [](Vec2i min, Vec2i max, GLbitfield what) {
        // A kept area that touches the target's edge leaves an empty strip on that side.
        if (max.x <= min.x || max.y <= min.y) return;
        glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
        glClear(what);
    };
    glEnable(GL_SCISSOR_TEST);
    // In a target of 800 by 600 that keeps (100, 50) to (700, 550), the strips are 800 by 50 twice
    // and 100 by 500 twice. The kept 600 by 500 then lose depth and stencil but not colour.
    clear({0, 0}, {size.x, min.y}, kAll);
    clear({0, max.y}, size, kAll);
    clear({0, min.y}, {min.x, max.y}, kAll);
    clear({max.x, min.y}, {size.x, max.y}, kAll);
    glClearStencil(static_cast<GLint>(kKeptMark));
    clear(min, max, GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // Other clears count on a stencil value of 0; with the mark left in place, they would bar
    // drawing everywhere.
    glClearStencil(0);
    glDisable(GL_SCISSOR_TEST);
}

void WorldPass::SpareKept() {
    glEnable(GL_STENCIL_TEST);
    // Only the mark's bit is compared, so pixels that the flat shadows have counted still pass.
    glStencilFunc(GL_EQUAL, 0, kKeptMark);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void WorldPass::SetUpFrame(const Camera& camera) {
    const ShaderGlobals& globals = ShaderGlobals::Current();
    viewProjection = camera.ViewProjection();
    // The shadow map may have changed the program, and some uniforms depend on the night, so the
    // first material must be set up in full.
    materialInUse = nullptr;
    instances.Upload(list.Instances());
    shaders.SetFrame({.viewProjection = viewProjection,
                      .toShadowMap = shadowMap.ViewProjection(),
                      .toSun = {glm::normalize(camera.toSun), shadowMap.TexelInWorld()},
                      .sunLight = camera.sunLight.ToVec4(),
                      .skyLight = camera.skyLight.ToVec4(),
                      .groundLight = camera.groundLight.ToVec4(),
                      .night = globals.nightColor.WithAlpha(globals.nightRatio).ToVec4(),
                      .scales = {0.5f / globals.maskHalfLength, shadowMap.TexelInMap(), 0, 0}});
    shadowMap.Bind(WorldShaders::kShadowUnit);
    BindTexture(globals.maskMap ? *globals.maskMap : white, WorldShaders::kMaskUnit);
}

void WorldPass::UseMaterial(const Material& material) {
    // Materials are compared by address. Code that chooses another program must reset the pointer,
    // or the next batch would be drawn with that program.
    if (std::exchange(materialInUse, &material) == &material) return;
    const bool isLit = material.shader == Shader::Lit || material.shader == Shader::Crowd;
    const bool isEmissive = material.emissionColor.WithAlpha(1) != kBlack;
    unsigned features = 0;
    if (isLit) features |= WorldShaders::kLit;
    if ((isLit || material.nightTint) && IsDusky()) features |= WorldShaders::kNight;
    if (isLit && hasSoftShadows) features |= WorldShaders::kSoftShadows;
    if (material.shader == Shader::Crowd) features |= WorldShaders::kCrowd;
    if (material.texture) features |= WorldShaders::kTextured;
    if (isEmissive) features |= WorldShaders::kEmissive;

    const Program& program = shaders.Use(features);
    // A night light fades in through its alpha: 0.8 at a night ratio of 0.5 becomes 0.4.
    const float strength = material.shader == Shader::NightLight ? ShaderGlobals::Current().nightRatio : 1;
    SetUniform(program, "_BaseColor", material.color.WithAlpha(material.color.a * strength).ToVec4());
    SetUniform(program, "_EmissionColor", material.emissionColor.ToVec4());
    SetUniform(program, "_MainTexScaleOffset", material.textureScaleOffset);
    SetUniform(program, "_EmissionMapScaleOffset", material.emissionScaleOffset);
    glUniform1f(program.Uniform("_Flat"), material.flat);
    if (material.texture) BindTexture(*material.texture, WorldShaders::kMainUnit);
    if (isEmissive) BindTexture(material.emissionMap ? *material.emissionMap : white, WorldShaders::kEmissionUnit);
    if (material.animTexture) BindTexture(*material.animTexture, WorldShaders::kAnimUnit);
}

void WorldPass::DrawBatch(const Batch& batch, Part part, DrawStats& stats) {
    DeviceMesh& mesh = DeviceMesh::Of(*batch.mesh);
    // The batch's instances must lie within the uploaded list, as their distance from its start is
    // their place in the buffer.
    instances.PointAt(batch.instances.data() - list.Instances().data());
    // The matrix that tells which triangles are in view holds for one placement only, so batches
    // of several instances are drawn whole.
    if (batch.instances.size() == 1 && batch.mesh->indices.size() >= kLargeMesh && !batch.material->animTexture)
        mesh.DrawInView(*batch.mesh, viewProjection * batch.instances[0].Transform(), part, stats);
    else
        mesh.Draw(part, Count(batch.instances), stats);
}

// Each pixel loses the sun's share of its light once, however many faces fall on it.
void WorldPass::DrawFlatShadows(DrawStats& stats) {
    const Camera& camera = list.GetCamera();
    const Vec4 sun = camera.sunLight.ToVec4() * glm::normalize(camera.toSun).y;
    // The share of light left without the sun: a sky of 0.3 and a sun of 1.2 at a height of 0.5
    // give 0.3 / (0.3 + 0.6), a third.
    const Vec4 shade = camera.skyLight.ToVec4() / (camera.skyLight.ToVec4() + sun);
    materialInUse = nullptr;
    // Multiplies the colour already there by the shade and leaves the target's alpha alone.
    glBlendFuncSeparate(GL_ZERO, GL_SRC_COLOR, GL_ZERO, GL_ONE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 1 | kKeptMark);
    // A pixel drawn once goes from 0 to 1 and fails the test for the next face. One that fails the
    // depth test keeps its value, so a hidden face doesn't use up the pixel's turn.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    for (const Batch& batch : list.Batches()) {
        if (batch.shadow != Shadow::Flat) continue;
        const Program& program = shaders.Use(WorldShaders::kFlattened);
        SetUniform(program, "_BaseColor", shade);
        glUniform1f(program.Uniform("_Flat"), 1);
        instances.PointAt(batch.instances.data() - list.Instances().data());
        DeviceMesh::Of(*batch.mesh).Draw(Part::Solid, Count(batch.instances), stats);
    }
    glDisable(GL_STENCIL_TEST);
}

void WorldPass::DrawSeeThrough(DrawStats& stats) {
    for (const Batch& batch : list.Batches()) {
        const Material& material = *batch.material;
        const bool isNightLight = material.shader == Shader::NightLight;
        // At a ratio of 0 their alpha would be 0 as well, and they would add nothing.
        if (isNightLight && ShaderGlobals::Current().nightRatio <= 0) continue;
        if (!material.transparent && !DeviceMesh::Of(*batch.mesh).HasSeeThrough()) continue;
        // Night lights add to what lies beneath them, while other surfaces cover it by their
        // alpha.
        glBlendFuncSeparate(GL_SRC_ALPHA, isNightLight ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        UseMaterial(material);
        // The solid pass skipped transparent materials altogether, so all of their mesh is drawn
        // here; of the others only the see-through part is still due.
        DrawBatch(batch, material.transparent ? Part::All : Part::SeeThrough, stats);
    }
}

}  // namespace Platform
