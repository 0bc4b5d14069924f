/*
 * Keeps the list of live drawables and draws meshes from it. Enabling and disabling a drawable
 * edits the list, and the render list walks it and calls Draw. A mesh renderer then hands over its
 * shadow caster, if it stands still, and its instance, if it is in view.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/models/models.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

// Never destroyed: scenes may outlast this file's statics at exit.
std::vector<Drawable*>& liveDrawables = *new std::vector<Drawable*>;

// A posed figure reaches beyond its mesh at rest.
constexpr float kPoseReach = 1;

void BuildMeshElement(Element& element) {
    auto& renderer = element.Add<MeshRenderer>();
    renderer.mesh = Models::ForElement(element);
    renderer.material = Material::Named("world");
    element.Read("material", renderer.material);
    element.Read("shadow", renderer.shadow);
}

}  // namespace

REGISTER_COMPONENT(MeshRenderer);
REGISTER_ELEMENT("mesh", BuildMeshElement);

// The span points into the vector itself, so no drawable may be enabled or disabled during a walk
// over it.
std::span<Drawable* const> Drawable::Live() { return liveDrawables; }

void Drawable::OnEnable() {
    // The slot is the drawable's index in the list, which spares OnDisable a search.
    slot = Count(liveDrawables);
    liveDrawables.push_back(this);
}

void Drawable::OnDisable() {
    // The last drawable fills the gap, so the list does not keep the order of enabling. If this
    // one is the last, the first two lines change nothing.
    liveDrawables.back()->slot = slot;
    liveDrawables[slot] = liveDrawables.back();
    liveDrawables.pop_back();
}

void MeshRenderer::OnEnable() {
    Drawable::OnEnable();
    firstDrawnAt.reset();  // a pooled model may come back elsewhere
}

Bounds MeshRenderer::WorldBounds() const {
    // A box of no size at the object, not an empty one, so that including it still counts the
    // position.
    if (!mesh || mesh->LocalBounds().IsEmpty()) return {Position(), Position()};
    return mesh->LocalBounds().Transformed(Object().WorldMatrix());
}

bool MeshRenderer::IsVisible() const {
    const Ref<Camera> camera = Camera::Main();
    return IsLive() && camera && (camera->cullingMask & MaskOf(Object().GetLayer())) &&
           Overlaps(camera->ViewProjection(), WorldBounds());
}

const MaterialPtr& MeshRenderer::OwnMaterial() {
    // The copy is known by its address. If another material is assigned later, the next call
    // copies that one.
    if (material && material.get() != ownMaterial) {
        material = std::make_shared<Material>(*material);
        material->name += " (Instance)";
        ownMaterial = material.get();
    }
    return material;
}

// Whatever moves would have the sun's map drawn again every frame.
bool MeshRenderer::StandsStill() const {
    if (!firstDrawnAt) firstDrawnAt = Object().WorldMatrix();
    // Once it has moved it never counts as still again, even back at its first place.
    hasMoved = hasMoved || *firstDrawnAt != Object().WorldMatrix();
    return !hasMoved;
}

void MeshRenderer::Draw(RenderList& list) const {
    if (!mesh || !material || mesh->indices.empty()) return;
    Bounds bounds = WorldBounds();
    // This comes before the view test, because an object out of view can still throw its shadow
    // into it.
    if (shadow == Shadow::Still && !material->transparent && StandsStill())
        list.AddCaster(*mesh, Object().WorldMatrix(), bounds);
    if (animBlock.isAnim) bounds = {bounds.min - kPoseReach, bounds.max + kPoseReach};
    if (!list.Sees(bounds)) return;

    MeshInstance instance(Object().WorldMatrix());
    if (animBlock.isAnim && material->animTexture) {
        // Texels are counted row by row. In an atlas 256 wide, a start at (2, 3) is texel 770;
        // frame 4 of a mesh with 100 vertices begins 400 later, at 1170.
        const int start = animBlock.startPos.y * material->animTexture->Width() + animBlock.startPos.x;
        instance.pose = {start + animBlock.frameIndex * animBlock.vertexCount, animBlock.minMaxBonePosBounds};
    }
    list.Add(*mesh, *material, instance, shadow);
}

Bounds RecursiveBounds(const GameObject& object) {
    Bounds bounds{object.Position(), object.Position()};
    // Including a box twice would change nothing, so the object's own renderer may turn up again
    // below.
    if (const MeshRenderer* renderer = object.Query<MeshRenderer>()) bounds.Include(renderer->WorldBounds());
    for (const Ref<MeshRenderer>& renderer : object.GetComponentsInChildren<MeshRenderer>())
        bounds.Include(renderer->WorldBounds());
    return bounds;
}

}  // namespace Engine
