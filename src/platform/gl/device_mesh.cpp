/*
 * Keeps a mesh's vertices and indices on the graphics device and draws it in instances, solid
 * triangles first in the index buffer and see-through ones after. `Of` brings the copy up to date
 * before it is drawn, either whole or, through `DrawInView`, as a subset chosen for one view.
 * `InstanceBuffer` holds the vertex array that both sets of attributes live in: `Upload` binds it,
 * `PointAt` sets the per-instance attributes, and a draw then adds the mesh's own.
 */
#include "platform/gl/device_mesh.h"

#include <glm/matrix.hpp>

namespace Platform {
namespace {

using namespace Engine;

// As the world's vertex shader numbers them.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv, kRow0, kTint = kRow0 + 3, kPose, kAttributeCount };

// How far beyond the view triangles are kept, in clip space.
constexpr float kChoiceReach = 1.2f;

void Point(GLuint attribute, int size, GLenum type, size_t stride, size_t offset) {
    // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

DeviceMesh& DeviceMesh::Of(const Mesh& mesh) {
    if (!mesh.deviceCopy) mesh.deviceCopy = std::make_unique<DeviceMesh>();
    auto& copy = static_cast<DeviceMesh&>(*mesh.deviceCopy);
    if (copy.version != mesh.Version()) {
        copy.version = mesh.Version();
        // The chosen indices point into the old vertices, so the next `DrawInView` must choose
        // again.
        copy.chosenFor.reset();
        glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
        glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
        copy.whole.Upload(mesh, mesh.indices);
    }
    return copy;
}

void DeviceMesh::Triangles::Upload(const Mesh& mesh, std::span<const uint32_t> indices) {
    std::vector<uint32_t> ordered, seeThrough;
    ordered.reserve(indices.size());
    for (auto corner = indices.begin(); corner != indices.end(); corner += 3) {
        // One corner with an alpha below 255 makes the whole triangle see-through.
        const bool isSolid =
            std::all_of(corner, corner + 3, [&](uint32_t i) { return mesh.vertices[i].color[3] == 255; });
        std::copy_n(corner, 3, std::back_inserter(isSolid ? ordered : seeThrough));
    }
    solidCount = Count(ordered);
    ordered.insert(ordered.end(), seeThrough.begin(), seeThrough.end());
    count = Count(ordered);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(ordered).size_bytes(), ordered.data(), GL_STATIC_DRAW);
}

void DeviceMesh::Draw(const Triangles& triangles, Part part, int instances, DrawStats& stats) const {
    // With 10 solid triangles and 2 see-through ones, `solidCount` is 30 and `count` 36: the
    // see-through part starts at index 30 and takes 6.
    const int first = part == Part::SeeThrough ? triangles.solidCount : 0;
    const int count = (part == Part::Solid ? triangles.solidCount : triangles.count) - first;
    if (count == 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    Point(kPosition, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Point(kNormal, 4, GL_BYTE, sizeof(Vertex), offsetof(Vertex, normal));
    Point(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    Point(kUv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, triangles.buffer);
    const auto* offset = reinterpret_cast<const void*>(first * sizeof(uint32_t));
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, instances);
    stats.Count(count, instances);
}

void DeviceMesh::DrawInView(const Mesh& mesh, const Mat4& toClip, Part part, DrawStats& stats) {
    if (!IsChoiceGoodFor(toClip)) Choose(mesh, toClip);
    Draw(chosen, part, 1, stats);
}

bool DeviceMesh::IsChoiceGoodFor(const Mat4& toClip) const {
    if (!chosenFor) return false;
    // Leads from the present clip space through the world into the one chosen for.
    const Mat4 intoChosenView = *chosenFor * glm::inverse(toClip);
    const Bounds view = Bounds{Vec3(-1), Vec3(1)}.Transformed(intoChosenView);
    // A view shifted by 0.1 reaches 1.1 and keeps the choice; one shifted by 0.3 reaches 1.3,
    // where triangles may have been left out.
    const bool isInside = std::max({-view.min.x, -view.min.y, view.max.x, view.max.y}) <= kChoiceReach;
    // Zoomed in until the view is at most 2 / 1.2, about 1.67, of the chosen one's height of 2,
    // too much of the choice would lie out of view.
    return isInside && view.Size().y > 2 / kChoiceReach;
}

void DeviceMesh::Choose(const Mesh& mesh, const Mat4& toClip) {
    std::vector<Vec2> seen;
    seen.reserve(mesh.vertices.size());
    // Drops w without dividing by it, so `toClip` must keep w at 1, as an orthographic projection
    // does.
    for (const Vertex& vertex : mesh.vertices) seen.emplace_back(toClip * Vec4(vertex.position, 1));

    std::vector<uint32_t> kept;
    for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
        const Vec2 &a = seen[corner[0]], &b = seen[corner[1]], &c = seen[corner[2]];
        const bool facesAway = (b.x - a.x) * (c.y - a.y) >= (b.y - a.y) * (c.x - a.x);
        // How far the triangle's nearest side lies out on each axis: x from 1.5 to 2 gives 1.5 and
        // is dropped, while -3 to 3 gives -3 and is kept.
        const Vec2 gap = glm::max(glm::min(glm::min(a, b), c), -glm::max(glm::max(a, b), c));
        if (!facesAway && std::max(gap.x, gap.y) <= kChoiceReach) kept.insert(kept.end(), corner, corner + 3);
    }
    chosen.Upload(mesh, kept);
    chosenFor = toClip;
}

InstanceBuffer::InstanceBuffer() {
    glBindVertexArray(vertexArray);
    for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) {
        glEnableVertexAttribArray(attribute);
        // From `kRow0` on the divisor is 1, which steps an attribute once per instance rather than
        // per vertex.
        glVertexAttribDivisor(attribute, attribute >= kRow0);
    }
    glBindVertexArray(0);
}

void InstanceBuffer::Upload(std::span<const MeshInstance> instances) {
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
}

void InstanceBuffer::PointAt(size_t first) const {
    // OpenGL ES 3.0 draws have no first instance to pass, so the pointers themselves start at it.
    const size_t start = first * sizeof(MeshInstance);
    // An attribute pointer remembers the buffer bound when it is set, and `Draw` leaves the mesh's
    // vertices bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (GLuint row = 0; row < 3; ++row)
        Point(kRow0 + row, 4, GL_FLOAT, sizeof(MeshInstance), start + row * sizeof(Vec4));
    Point(kTint, 4, GL_FLOAT, sizeof(MeshInstance), start + offsetof(MeshInstance, tint));
    Point(kPose, 3, GL_FLOAT, sizeof(MeshInstance), start + offsetof(MeshInstance, pose));
}

}  // namespace Platform
