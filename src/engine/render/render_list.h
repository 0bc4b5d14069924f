#pragma once

#include <span>
#include <vector>

#include "engine/core/callback.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"

namespace Engine {

class Camera;

// Still shadows go into the sun's cached map. Flat ones are cast each frame on the ground at the object's height.
NAMED_ENUM(Shadow, None, Still, Flat);

// One renderer's values for the crowd shader: where in the material's atlas its pose lies.
struct AnimBlock {
    bool isAnim = false;
    int frameIndex = 0, vertexCount = 0;
    Vec2i startPos;
    Vec2 minMaxBonePosBounds;
};

// What differs between the copies of a mesh in one draw call.
struct MeshInstance {
    explicit MeshInstance(const Mat4& transform, Color tint = kWhite);
    Mat4 Transform() const;

    // The transform's first three rows.
    Vec4 rows[3];
    Color tint;
    // The pose's first texel, or -1 for the mesh as it is, and the range that texels are scaled to.
    Vec3 pose{-1, 0, 0};
};

// Everything that one camera sees in one frame, as few draws as can be. Making it changes nothing in the game.
class RenderList {
public:
    struct Batch {
        const Mesh* mesh;
        const Material* material;
        Shadow shadow;
        std::span<const MeshInstance> instances;
    };
    struct Caster {
        const Mesh* mesh;
        MeshInstance instance;
        Bounds bounds;
    };

    // Heard before and after each list is made. The first may add to it.
    static Signal<RenderList&>& OnBegin();
    static Signal<>& OnEnd();

    void Collect(const Camera& camera);
    bool Sees(const Bounds& bounds) const;
    const Camera& GetCamera() const { return *camera; }
    void Add(const Mesh& mesh, const Material& material, const MeshInstance& instance, Shadow shadow = Shadow::None);
    // Casters count whether they are in view or not.
    void AddCaster(const Mesh& mesh, const Mat4& transform, const Bounds& bounds);

    // By render queue.
    std::span<const Batch> Batches() const { return batches; }
    std::span<const MeshInstance> Instances() const { return sortedInstances; }
    std::span<const Caster> Casters() const { return casters; }

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        Shadow shadow;
        int instance;
    };
    void FormBatches();

    const Camera* camera = nullptr;
    Mat4 viewProjection;
    std::vector<Item> items;
    std::vector<MeshInstance> instances, sortedInstances;
    std::vector<Batch> batches;
    std::vector<Caster> casters;
};

// Whether any of the box falls within the sides of an orthographic view.
bool Overlaps(const Mat4& viewProjection, const Bounds& bounds);

}  // namespace Engine
