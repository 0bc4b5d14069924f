#pragma once

#include "engine/render/render_list.h"
#include "framework/core/singleton.h"

namespace Pellix {

// Draws every customer's blob shadow: one quad, drawn at many places in one instanced draw, so that a frame costs a
// matrix a customer rather than a mesh built and uploaded again.
class PellixCustomerShadowsManager : public Singleton<PellixCustomerShadowsManager> {
public:
    static constexpr int kMostQuads = 675, kMostInstances = 1001;

    // Queues a customer's shadow for this frame. The very first call of either kind only sets up. It comes once for
    // each customer in each frame, so it is here, where the crowd's step can take it in.
    void Show(Vec3 position) {
        if (!instancedQuad) return void(SetUpOnce());
        if (Count(queued) < kMostQuads) queued.emplace_back(1)[3] = Vec4(position, 1);
    }
    // Shows what was queued until it is called again, and empties the queue.
    void DrawMeshDirect();

    // Another caller's way in: one quad, placed by each matrix given since the last drawing.
    void Show(const Mat4& matrix);

private:
    bool SetUpOnce();
    void MakeQuad(Mesh& quad) const;
    void DrawMeshViaInstance(RenderList& list) const;

    MaterialPtr shadowMaterial;
    float width = 1, height = 1;

    MeshPtr instancedQuad;
    // The customers' shadows being queued, and those shown since the last DrawMeshDirect.
    std::vector<Mat4> queued, shown;
    std::vector<Mat4> shadowMatrices;

    FIELDS(shadowMaterial, width, height);
};

}  // namespace Pellix
