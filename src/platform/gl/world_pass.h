#pragma once

#include "platform/gl/render_target.h"
#include "platform/gl/shadow_map.h"

namespace Platform {

// Draws what a camera sees: solid things, then flat shadows, then whatever is see-through.
class WorldPass {
public:
    explicit WorldPass(bool hasSoftShadows);
    void Draw(const Engine::Camera& camera, const RenderTarget& target, DrawStats& stats);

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
