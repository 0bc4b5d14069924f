#pragma once

#include "engine/render/render_list.h"
#include "framework/core/singleton.h"

namespace Pellix {

// Draws every customer's blob shadow as one mesh. Its object stays at the origin, unrotated.
class PellixCustomerShadowsManager : public Singleton<PellixCustomerShadowsManager> {
public:
    static constexpr int kMostQuads = 675, kMostInstances = 1001;

    // Queues a shadow for this frame. The very first call only sets up.
    void Show(Vec3 position);
    // Shows what was queued, and empties the queue.
    void DrawMeshDirect();

    // The other way to draw: one quad, placed by each matrix given since the last drawing.
    void Show(const Mat4& matrix);

private:
    void AddQuad(Mesh& mesh, Vec3 center) const;
    void DrawMeshViaInstance(RenderList& list) const;

    MaterialPtr shadowMaterial;
    float width = 1, height = 1;

    MeshPtr shadowMesh;
    Mesh queued;
    MeshPtr instancedQuad;
    std::vector<Mat4> shadowMatrices;

    FIELDS(shadowMaterial, width, height);
};

}  // namespace Pellix
