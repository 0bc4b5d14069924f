#pragma once

#include <optional>
#include <span>

#include "engine/render/mesh.h"

namespace Engine {

using Ring = std::vector<Vec3>;

// Adds flat-shaded faces to a mesh, in one place and one colour.
struct MeshBrush {
    // A flat polygon, clockwise from the front. It need not be convex.
    void Face(Ring corners) const;
    // Joins each ring to the next. Rings turn from +x toward +z and follow one another upward.
    void Sides(std::span<const Ring> rings) const;
    // The sides, closed at both ends.
    void Solid(const std::vector<Ring>& rings) const;
    MeshBrush Moved(const Mat4& local) const;

    Mesh* mesh = nullptr;
    Mat4 transform;
    Color color = kWhite;
    // For faces that point up.
    std::optional<Color> topColor;
    // The colour that a face fades to at its highest corners.
    std::optional<Color> fadeColor;
    float alpha = 1;
    // Negative for what shines only at night.
    float glow = 0;
    // The camera never sees what points straight down, unless the model tumbles.
    bool keepsUndersides = false;
};

}  // namespace Engine
