/*
 * Writes flat polygons into a mesh. Face carries the corners through the brush's transform, drops
 * degenerate shapes, triangulates by cutting ears and gives each face its own vertices, so that no
 * normal is shared across an edge. Sides and Solid reduce stacks of rings to calls of Face. Moved
 * copies the brush with a nested place, and the copy still writes to the same mesh.
 */
#include "engine/models/mesh_brush.h"

#include <numeric>

namespace Engine {
namespace {

constexpr float kTiny = 1e-6f;
// Compared with the y of a unit normal: up to about 45 degrees from straight up, and about 32
// degrees from straight down.
constexpr float kFacingUp = 0.7f, kFacingDown = -0.85f;

// Compares neighbours, then the last corner with the first. This is how a quad whose upper edge
// has shrunk to a point becomes a triangle.
void DropRepeats(Ring& corners) {
    const auto same = [](Vec3 a, Vec3 b) { return glm::distance(a, b) < kTiny; };
    corners.erase(std::unique(corners.begin(), corners.end(), same), corners.end());
    if (corners.size() > 1 && same(corners.front(), corners.back())) corners.pop_back();
}

// As long as twice the polygon's area.
Vec3 AreaNormal(const Ring& corners) {
    Vec3 sum;
    for (size_t i = 2; i < corners.size(); ++i) sum += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

// Cuts off one corner after another whose triangle holds no other corner.
void Triangulate(const Ring& corners, Vec3 normal, uint32_t base, std::vector<uint32_t>& indices) {
    // Positive when a, b and c turn the same way as the whole polygon, so a negative value marks a
    // concave corner.
    const auto turn = [&](int a, int b, int c) {
        return glm::dot(glm::cross(corners[b] - corners[a], corners[c] - corners[a]), normal);
    };
    std::vector<int> left(corners.size());
    std::iota(left.begin(), left.end(), 0);
    for (size_t at = 0, misses = 0; left.size() >= 3; ++at) {
        const size_t count = left.size(), ear = (at + 1) % count;
        const int a = left[at % count], b = left[ear], c = left[(at + 2) % count];
        const auto isInside = [&](int p) {
            // A corner on the triangle's edge counts as inside and blocks the cut.
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        const bool isEar = turn(a, b, c) > 0 && std::ranges::none_of(left, isInside);
        // After a full round without an ear the next corner is cut off regardless, so the loop
        // ends even for a polygon that crosses itself.
        if (!isEar && ++misses <= count) continue;
        indices.insert(indices.end(), {base + a, base + b, base + c});
        left.erase(left.begin() + ear);
        misses = 0;
    }
}

}  // namespace

void MeshBrush::Face(Ring corners) const {
    for (Vec3& corner : corners) corner = transform * Vec4(corner, 1);
    // A mirroring transform reverses the winding, which would turn the face inside out.
    if (glm::determinant(transform) < 0) std::ranges::reverse(corners);
    DropRepeats(corners);
    const Vec3 area = AreaNormal(corners);
    // Must come before normalize, which has no answer for a zero vector. Collapsed caps, such as
    // the top of a roof, end here.
    if (glm::length(area) < kTiny) return;
    const Vec3 normal = glm::normalize(area);
    if (normal.y < kFacingDown && !keepsUndersides) return;

    // The vertex count is the index of this face's first vertex only while its vertices are not
    // yet added.
    Triangulate(corners, normal, mesh->VertexCount(), mesh->indices);
    const Color base = topColor && normal.y > kFacingUp ? *topColor : color;
    const auto [lowest, highest] = std::ranges::minmax(corners, {}, [](Vec3 corner) { return corner.y; });
    for (const Vec3& corner : corners) {
        const Color shade = Lerp(base, fadeColor.value_or(base), InverseLerp(lowest.y, highest.y, corner.y));
        Vertex& vertex = mesh->vertices.emplace_back();
        vertex.position = corner;
        vertex.SetNormal(normal);
        // The clamp keeps the product within -127 to 127, which fits the signed byte.
        vertex.glow = static_cast<int8_t>(std::clamp(glow, -1.0f, 1.0f) * 127);
        vertex.color = Pack(shade.WithAlpha(shade.a * alpha));
    }
}

void MeshBrush::Sides(std::span<const Ring> rings) const {
    for (size_t level = 1; level < rings.size(); ++level) {
        const Ring &lower = rings[level - 1], &upper = rings[level];
        for (size_t i = 0; i < lower.size(); ++i) {
            // The last corner joins the first. The upper ring is read at the lower one's indices,
            // so it needs at least as many corners.
            const size_t next = (i + 1) % lower.size();
            Face({lower[i], upper[i], upper[next], lower[next]});
        }
    }
}

// The top goes first: what is drawn first hides the most.
void MeshBrush::Solid(const std::vector<Ring>& rings) const {
    // Seen from above a ring runs counter-clockwise, so it is reversed to face up. The bottom ring
    // faces down as it is.
    Face({rings.back().rbegin(), rings.back().rend()});
    Sides(rings);
    Face(rings.front());
}

MeshBrush MeshBrush::Moved(const Mat4& local) const {
    MeshBrush moved = *this;
    // The local place applies first and the existing one after it, so nested places are relative
    // to their parent.
    moved.transform = transform * local;
    return moved;
}

}  // namespace Engine
