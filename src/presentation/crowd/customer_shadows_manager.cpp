#include "presentation/crowd/customer_shadows_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"

namespace Pellix {
namespace {

// Clear of rugs and floor markings.
constexpr float kLift = 0.1f;

}  // namespace

REGISTER_COMPONENT(PellixCustomerShadowsManager);

void PellixCustomerShadowsManager::AddQuad(Mesh& mesh, Vec3 center) const {
    const uint32_t first = mesh.VertexCount();
    mesh.indices.insert(mesh.indices.end(), {first, first + 2, first + 1, first + 2, first + 3, first + 1});
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        mesh.vertices.push_back(
            {.position = center + Vec3((uv.x - 0.5f) * width, kLift, (uv.y - 0.5f) * height), .uv = uv});
}

void PellixCustomerShadowsManager::Show(Vec3 position) {
    if (shadowMesh) {
        if (queued.VertexCount() < 4 * kMostQuads) AddQuad(queued, position);
        return;
    }
    const Ref<MeshRenderer> renderer = Object().GetOrAddComponent<MeshRenderer>();
    renderer->mesh = shadowMesh = std::make_shared<Mesh>("ShadowMesh");
    renderer->material = shadowMaterial;
}

void PellixCustomerShadowsManager::DrawMeshDirect() {
    if (!shadowMesh) return;
    shadowMesh->Clear();
    shadowMesh->vertices.swap(queued.vertices);
    shadowMesh->indices.swap(queued.indices);
    shadowMesh->Apply();
}

void PellixCustomerShadowsManager::Show(const Mat4& matrix) {
    if (instancedQuad) {
        if (Count(shadowMatrices) < kMostInstances) shadowMatrices.push_back(matrix);
        return;
    }
    instancedQuad = std::make_shared<Mesh>("ShadowMesh");
    AddQuad(*instancedQuad, {});
    instancedQuad->Apply();
    RenderList::OnBegin().Add(this, &PellixCustomerShadowsManager::DrawMeshViaInstance);
    RenderList::OnEnd().Add(this, [this] { shadowMatrices.clear(); });
}

void PellixCustomerShadowsManager::DrawMeshViaInstance(RenderList& list) const {
    for (const Mat4& matrix : shadowMatrices) list.Add(*instancedQuad, *shadowMaterial, MeshInstance(matrix));
}

}  // namespace Pellix
