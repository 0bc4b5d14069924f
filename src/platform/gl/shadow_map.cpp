/*
 * Keeps a depth map of the casters as the sun sees them and draws it again only when its contents
 * would differ. Update lets Cover settle the area and the matrix, gathers the casters that overlap
 * it, and calls Draw when the fingerprint of matrix, placements and mesh versions has changed. The
 * instance buffer follows the order of the caster list, by which Draw pairs each mesh with its
 * placement.
 */
#include "platform/gl/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/camera.h"

namespace Platform {
namespace {

using namespace Engine;

// The heights between which things are shadowed, and how far the map reaches along the sun's rays.
constexpr float kLowest = -1, kHighest = 16, kDepthReach = 200;
// The side of the map's area is a power of this, so that panning keeps the same texels.
constexpr float kSizeStep = 1.25f;
constexpr float kLeastSlack = 1.2f, kMostSlack = 2;

// Cuts the rays through the view's four corners at both heights and bounds the points in sun
// space. The floor of 0.1 keeps a level or rising ray from dividing by zero or turning backwards:
// from a height of 50 down to -1, the ray's parameter is at most 510.
Bounds ViewFromSun(const Camera& camera, const Mat4& toSunSpace) {
    Bounds seen;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ViewportPointToRay(corner);
        const float descent = std::max(-ray.direction.y, 0.1f);
        for (const float height : {kLowest, kHighest})
            seen.Include(Vec3(toSunSpace * Vec4(ray.At((ray.origin.y - height) / descent), 1)));
    }
    return seen;
}

template <class T>
size_t HashBytes(const T& value) {
    return std::hash<std::string_view>{}({reinterpret_cast<const char*>(&value), sizeof value});
}

}  // namespace

ShadowMap::ShadowMap(int size) : size(size) {
    glBindTexture(GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, size, size);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, depth);
}

void ShadowMap::Cover(const Camera& camera) {
    const Mat4 toSunSpace = glm::mat4_cast(glm::inverse(LookRotation(-camera.toSun)));
    const Bounds seen = ViewFromSun(camera, toSunSpace);
    const float needed = std::max(seen.Size().x, seen.Size().y);
    // The area stays while it holds the view and is at most twice as wide as needed. A view 100
    // wide asks for 120, which the next power of 1.25 rounds up to about 135.5. A new side is at
    // most 1.5 times the need, so it is not too wide at once.
    if (!area.Contains(seen.min) || !area.Contains(seen.max) || area.Width() > needed * kMostSlack) {
        const float side = std::pow(kSizeStep, std::ceil(std::log(needed * kLeastSlack) / std::log(kSizeStep)));
        // Whole texel steps keep a moved area of the same side on the same texel grid, so shadow
        // edges don't crawl.
        const Vec2 center = glm::round(Vec2(seen.Center()) / (side / size)) * (side / size);
        area = {center - side / 2, center + side / 2};
    }
    viewProjection =
        glm::orthoLH_NO(area.min.x, area.max.x, area.min.y, area.max.y, -kDepthReach, kDepthReach) * toSunSpace;
}

void ShadowMap::Update(const RenderList& list, WorldShaders& shaders, DrawStats& stats) {
    Cover(list.GetCamera());
    casters.clear();
    size_t fingerprint = HashBytes(viewProjection);
    for (const RenderList::Caster& caster : list.Casters()) {
        if (!Overlaps(viewProjection, caster.bounds)) continue;
        casters.push_back(&caster);
        // A sum ignores the order of the casters, so listing the same ones differently causes no
        // new drawing.
        fingerprint += HashBytes(caster.instance.rows) ^ HashBytes(caster.mesh->Version());
    }
    // An empty optional equals no fingerprint, so the first Update draws, and thereby clears the
    // map, even without casters.
    if (std::exchange(drawnFingerprint, fingerprint) != fingerprint) Draw(shaders, stats);
}

void ShadowMap::Draw(WorldShaders& shaders, DrawStats& stats) {
    std::vector<MeshInstance> placements;
    for (const RenderList::Caster* caster : casters) placements.push_back(caster->instance);
    instances.Upload(placements);
    shaders.SetFrame({.viewProjection = viewProjection});
    shaders.Use(WorldShaders::kDepthOnly);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, further on steep faces, so that lit surfaces
    // don't shadow themselves.
    glPolygonOffset(1.5f, 4);
    for (size_t i = 0; i < casters.size(); ++i) {
        const DeviceMesh& mesh = DeviceMesh::Of(*casters[i]->mesh);
        instances.PointAt(i);
        mesh.Draw(DeviceMesh::Part::Solid, 1, stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace Platform
