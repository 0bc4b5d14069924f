/*
 * Gathers what one camera draws in a frame and groups it into batches. Collect resets the list,
 * lets listeners and live drawables add to it, then sorts the items so that equal mesh, material
 * and shadow lie side by side. Meshes and materials are held by address, so they must outlive the
 * use of the list.
 */
#include "engine/render/render_list.h"

#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {

MeshInstance::MeshInstance(const Mat4& transform, Color tint) : tint(tint) {
    // GLM stores columns, so the transpose makes each row readable as one vector. The fourth row
    // is dropped, and Transform puts it back as 0, 0, 0, 1.
    const Mat4 byRows = glm::transpose(transform);
    for (int row = 0; row < 3; ++row) rows[row] = byRows[row];
}

Mat4 MeshInstance::Transform() const { return glm::transpose(Mat4(rows[0], rows[1], rows[2], Vec4(0, 0, 0, 1))); }

bool Overlaps(const Mat4& viewProjection, const Bounds& bounds) {
    if (bounds.IsEmpty()) return false;
    const Vec2 center = viewProjection * Vec4(bounds.Center(), 1);
    const Vec3 half = bounds.Size() * 0.5f;
    // Clip space reaches 1 from its middle, and each axis of the box adds its projected half. A
    // box centred at x = 1.3 that reaches 0.4 still overlaps, as 1.3 is below 1.4. Depth is not
    // tested.
    Vec2 reach(1);
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec2(viewProjection[axis])) * half[axis];
    return std::abs(center.x) <= reach.x && std::abs(center.y) <= reach.y;
}

Signal<RenderList&>& RenderList::OnBegin() {
    static Signal<RenderList&> signal;
    return signal;
}

Signal<>& RenderList::OnEnd() {
    static Signal<> signal;
    return signal;
}

void RenderList::Collect(const Camera& from) {
    camera = &from;
    // Set before anything draws, since Sees tests against it.
    viewProjection = from.ViewProjection();
    items.clear();
    instances.clear();
    casters.clear();
    // Comes after the clearing, or what listeners add would be lost.
    OnBegin()(*this);
    for (const Drawable* drawable : Drawable::Live())
        if (from.cullingMask & MaskOf(drawable->Object().GetLayer())) drawable->Draw(*this);
    FormBatches();
    OnEnd()();
}

bool RenderList::Sees(const Bounds& bounds) const { return Overlaps(viewProjection, bounds); }

void RenderList::Add(const Mesh& mesh, const Material& material, const MeshInstance& instance, Shadow shadow) {
    // Still becomes None, since those shadows come in through AddCaster; both kinds can then share
    // a batch. The instance is kept as an index because the vector may move as it grows.
    items.push_back({&mesh, &material, shadow == Shadow::Flat ? shadow : Shadow::None, Count(instances)});
    instances.push_back(instance);
}

void RenderList::AddCaster(const Mesh& mesh, const Mat4& transform, const Bounds& bounds) {
    casters.push_back({&mesh, MeshInstance(transform), bounds});
}

// Within a queue tall meshes go first, so that the ground is not shaded where they hide it.
void RenderList::FormBatches() {
    std::ranges::sort(items, {}, [](const Item& item) {
        // The queue decides first. The instance index comes last, so equal items keep the order in
        // which they were added.
        return std::tuple(item.material->renderQueue, -item.mesh->LocalBounds().max.y, item.mesh->Version(),
                          item.material, item.shadow, item.instance);
    });
    batches.clear();
    sortedInstances.clear();
    sortedInstances.reserve(items.size());  // batches point into it
    for (const Item& item : items) {
        const MeshInstance* instance = &sortedInstances.emplace_back(instances[item.instance]);
        Batch* last = batches.empty() ? nullptr : &batches.back();
        // Equal neighbours lie next to each other in sortedInstances, so the batch grows by moving
        // the end of its span.
        if (last && last->mesh == item.mesh && last->material == item.material && last->shadow == item.shadow)
            last->instances = {last->instances.data(), instance + 1};
        else
            batches.push_back({item.mesh, item.material, item.shadow, {instance, 1}});
    }
}

}  // namespace Engine
