/*
 * Collects shadow matrices from two kinds of caller and adds the quad to a render list once for
 * each. Show(Vec3) fills queued, which DrawMeshDirect turns into shown; Show(Mat4) fills
 * shadowMatrices, which are emptied when a list ends. SetUpOnce makes the quad and hooks up the
 * drawing.
 */
#include "presentation/crowd/customer_shadows_manager.h"

#include "engine/render/camera.h"
#include "engine/scene/registry.h"

namespace Pellix {
namespace {

// Clear of rugs and floor markings.
constexpr float kLift = 0.1f;

}  // namespace

REGISTER_COMPONENT(PellixCustomerShadowsManager);

void PellixCustomerShadowsManager::MakeQuad(Mesh& quad) const {
    // Corners are numbered by uv, x first, and the two triangles share the edge from 1 to 2.
    quad.indices = {0, 2, 1, 2, 3, 1};
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        quad.vertices.push_back({.position = Vec3((uv.x - 0.5f) * width, kLift, (uv.y - 0.5f) * height), .uv = uv});
    quad.Apply();
}

bool PellixCustomerShadowsManager::SetUpOnce() {
    if (instancedQuad) return false;
    instancedQuad = std::make_shared<Mesh>("ShadowMesh");
    MakeQuad(*instancedQuad);
    RenderList::OnBegin().Add(this, &PellixCustomerShadowsManager::DrawMeshViaInstance);
    RenderList::OnEnd().Add(this, [this] { shadowMatrices.clear(); });
    return true;
}

void PellixCustomerShadowsManager::DrawMeshDirect() {
    if (!instancedQuad) return;
    // Swapping keeps the storage of both lists for reuse. If nothing was queued, no customer
    // shadows are shown.
    shown.swap(queued);
    queued.clear();
}

void PellixCustomerShadowsManager::Show(const Mat4& matrix) {
    if (!SetUpOnce() && Count(shadowMatrices) < kMostInstances) shadowMatrices.push_back(matrix);
}

// As any drawable on the manager's object would be, only cameras that see its layer get the shadows.
void PellixCustomerShadowsManager::DrawMeshViaInstance(RenderList& list) const {
    if (!(list.GetCamera().cullingMask & MaskOf(Object().GetLayer()))) return;
    for (const std::vector<Mat4>* matrices : {&shown, &shadowMatrices})
        for (const Mat4& matrix : *matrices) list.Add(*instancedQuad, *shadowMaterial, MeshInstance(matrix));
}

}  // namespace Pellix
