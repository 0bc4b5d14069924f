/*
 * Builds and changes meshes in memory. Vertices and indices are edited freely, then Apply measures
 * the bounds and gives the mesh a new version, by which a changed mesh can be told from its
 * earlier state.
 */
#include "engine/render/mesh.h"

#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace Engine {

PackedColor Pack(Color color) {
    // Clamping first keeps the result within a byte; 0.5 becomes 128.
    const auto toByte = [](float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

void Vertex::SetNormal(Vec3 unit) {
    for (int axis = 0; axis < 3; ++axis) normal[axis] = static_cast<int8_t>(unit[axis] * 127);
}

void Mesh::Clear() {
    vertices.clear();
    indices.clear();
    Apply();
}

// Bounds and version stay as they were, so several meshes can be appended before one Apply. The
// other mesh must not be this one, since its vertices are read while these grow.
void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const glm::mat3 linear(transform);
    // The inverse transpose keeps normals at right angles to their surface when the scale is
    // uneven.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    // Taken before vertices are added: with 4 already here, the other's index 2 becomes 6.
    const auto base = static_cast<uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = transform * Vec4(vertex.position, 1);
        vertex.SetNormal(Normalized(forNormals * vertex.Normal()));
        vertices.push_back(vertex);
    }
    const size_t firstIndex = indices.size();
    for (const uint32_t index : other.indices) indices.push_back(base + index);
    const bool isMirrored = glm::determinant(linear) < 0;
    // A mirroring transform turns triangles inside out; swapping two corners makes them clockwise
    // again.
    if (isMirrored)
        for (size_t i = firstIndex; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

void Mesh::Apply() {
    bounds = {};
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    ApplyUvs();
}

void Mesh::ApplyUvs() {
    // One counter serves all meshes and starts at 1, which leaves 0 to those never applied.
    static uint64_t lastVersion = 0;
    version = ++lastVersion;
}

MeshPtr MakeQuad(Vec2 size) {
    auto quad = std::make_shared<Mesh>("Quad");
    for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
        quad->vertices.push_back({.position = Vec3((uv - 0.5f) * size, 0), .normal = {0, 0, -127}, .uv = uv});
    quad->indices = {0, 1, 2, 0, 2, 3};
    quad->Apply();
    return quad;
}

}  // namespace Engine
