#pragma once

#include "engine/render/render_list.h"
#include "platform/gl/device_mesh.h"
#include "platform/gl/world_shaders.h"

namespace Platform {

// The sun's view of whatever stands still. It covers more than the camera sees, and is drawn again only when the
// camera leaves that area or something in it changes.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    // Leaves its own framebuffer bound if it had to draw.
    void Update(const Engine::RenderList& list, WorldShaders& shaders, DrawStats& stats);
    void Bind(int unit) const;

    const Engine::Mat4& ViewProjection() const { return viewProjection; }
    float TexelInWorld() const { return area.Width() / size; }
    float TexelInMap() const { return 1.0f / size; }

private:
    void Cover(const Engine::Camera& camera);
    void Draw(WorldShaders& shaders, DrawStats& stats);

    int size;
    GlTexture depth;
    GlFramebuffer framebuffer;
    InstanceBuffer instances;
    // Across the sun's rays.
    Engine::Rect area;
    Engine::Mat4 viewProjection;
    std::optional<size_t> drawnFingerprint;
    std::vector<const Engine::RenderList::Caster*> casters;
};

}  // namespace Platform
