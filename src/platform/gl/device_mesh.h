#pragma once

#include <optional>

#include "engine/render/render_list.h"
#include "platform/gl/gl.h"

namespace Platform {

// A mesh on the graphics device, its see-through triangles apart from the solid ones.
class DeviceMesh : public Engine::DeviceCopy {
public:
    enum class Part { Solid, SeeThrough, All };

    // Uploads the mesh if it is new or has changed.
    static DeviceMesh& Of(const Engine::Mesh& mesh);

    bool HasSeeThrough() const { return whole.solidCount < whole.count; }
    // The instances' attributes must have been pointed at.
    void Draw(Part part, int instances, DrawStats& stats) const { Draw(whole, part, instances, stats); }
    // Draws one copy of a large mesh, less the triangles that face away or lie well out of view. The choice is kept
    // until the view has moved far, which spares a software rasteriser most of a city block's vertices.
    void DrawInView(const Engine::Mesh& mesh, const Engine::Mat4& toClip, Part part, DrawStats& stats);

private:
    struct Triangles {
        void Upload(const Engine::Mesh& mesh, std::span<const uint32_t> indices);
        GlBuffer buffer;
        int solidCount = 0, count = 0;
    };

    void Draw(const Triangles& triangles, Part part, int instances, DrawStats& stats) const;
    bool IsChoiceGoodFor(const Engine::Mat4& toClip) const;
    void Choose(const Engine::Mesh& mesh, const Engine::Mat4& toClip);

    uint64_t version = 0;
    GlBuffer vertices;
    Triangles whole, chosen;
    std::optional<Engine::Mat4> chosenFor;
};

// The instances of a pass, and the vertex array that reads them beside a mesh.
class InstanceBuffer {
public:
    InstanceBuffer();
    // Also binds the vertex array.
    void Upload(std::span<const Engine::MeshInstance> instances);
    void PointAt(size_t first) const;

private:
    GlVertexArray vertexArray;
    GlBuffer buffer;
};

}  // namespace Platform
