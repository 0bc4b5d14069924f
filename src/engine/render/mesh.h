#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/device_copy.h"

namespace Engine {

using PackedColor = std::array<uint8_t, 4>;
PackedColor Pack(Color color);

struct Vertex {
    Vec3 position;
    std::array<int8_t, 3> normal{0, 127, 0};
    // Up to 127 it shines day and night; below 0, only at night.
    int8_t glow = 0;
    PackedColor color{255, 255, 255, 255};
    Vec2 uv;

    void SetNormal(Vec3 unit);
    Vec3 Normal() const { return Vec3(normal[0], normal[1], normal[2]) / 127.0f; }
};

// Triangles in memory, clockwise from the front. Call Apply after changing them.
class Mesh {
public:
    explicit Mesh(std::string name = {}) : name(std::move(name)) {}

    void Clear();
    // Adds a moved copy of another mesh.
    void Append(const Mesh& other, const Mat4& transform);
    void Apply();
    // For a change that moved no vertex.
    void ApplyUvs();

    const Bounds& LocalBounds() const { return bounds; }
    int VertexCount() const { return Count(vertices); }
    // No two meshes, and no two states of one mesh, share a version.
    uint64_t Version() const { return version; }

    std::string name;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    mutable std::unique_ptr<DeviceCopy> deviceCopy;

private:
    Bounds bounds;
    uint64_t version = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

// An upright rectangle around the origin that faces -z: lower left, upper left, upper right, lower right.
MeshPtr MakeQuad(Vec2 size);

}  // namespace Engine
