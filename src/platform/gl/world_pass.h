#pragma once

#include <optional>

#include "platform/gl/render_target.h"
#include "platform/gl/shadow_map.h"

namespace Platform {

// Draws what a camera sees: solid things, then flat shadows, then whatever is see-through.
class WorldPass {
public:
    // The stencil's bit that marks the part of the picture left as it was.
    static constexpr GLuint kKeptMark = 2;

    explicit WorldPass(bool hasSoftShadows);
    // Leaves `kept` as the target held it, colour and all, and marks it in the stencil with `kKeptMark`: a page that
    // covers it whole is laid there, so whatever the city drew there would not show.
    void Draw(const Engine::Camera& camera, const RenderTarget& target, DrawStats& stats,
              const std::optional<PixelArea>& kept = std::nullopt);
    // Clears the bound target whole to the clear colour, depth and stencil, or all of it around `kept` and in it only
    // the depth, with the stencil to `kKeptMark`.
    static void Clear(Engine::Vec2i size, const std::optional<PixelArea>& kept);
    // Makes the draws that follow, until the stencil test is turned off, leave the part marked kept alone.
    static void SpareKept();

private:
    using Batch = Engine::RenderList::Batch;

    void SetUpFrame(const Engine::Camera& camera);
    void UseMaterial(const Engine::Material& material);
    void DrawBatch(const Batch& batch, DeviceMesh::Part part, DrawStats& stats);
    void DrawFlatShadows(DrawStats& stats);
    void DrawSeeThrough(DrawStats& stats);

    bool hasSoftShadows;
    Engine::RenderList list;
    Engine::Mat4 viewProjection;
    WorldShaders shaders;
    ShadowMap shadowMap;
    InstanceBuffer instances;
    const Engine::Material* materialInUse = nullptr;
    Engine::Texture white{1, 1};
};

}  // namespace Platform
