/*
 * Keeps a list of the enabled boxes and tests a ray against each of them in turn, for the nearest
 * hit.
 */
#include "engine/picking/collider.h"

#include "engine/scene/registry.h"

namespace Engine {
namespace {

// Never destroyed: scenes may outlast this file's statics at exit.
std::vector<BoxCollider*>& liveColliders = *new std::vector<BoxCollider*>;

}  // namespace

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::OnEnable() { liveColliders.push_back(this); }
void BoxCollider::OnDisable() { std::erase(liveColliders, this); }

std::optional<float> BoxCollider::Hit(const Ray& ray) const {
    const Vec3 origin = Object().ToLocal(ray.origin);
    // The local direction is left unnormalized, so distances remain those of the world ray. In an
    // object scaled by 2 the direction has half its length, and a box 3 local units away is hit at
    // 6.
    return Ray{origin, Object().ToLocal(ray.At(1)) - origin}.HitBox(Bounds::Around(center, size));
}

std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (BoxCollider* collider : liveColliders) {
        if (!(layers & MaskOf(collider->Object().GetLayer()))) continue;
        const std::optional<float> distance = collider->Hit(ray);
        // On a tie, the collider enabled first wins.
        if (distance && (!nearest || *distance < nearest->distance)) nearest = {collider, ray.At(*distance), *distance};
    }
    return nearest;
}

}  // namespace Engine
