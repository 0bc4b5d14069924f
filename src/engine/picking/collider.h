#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Engine {

// A box that rays can hit while it is live. Its size and centre are in its object's space.
class BoxCollider : public Component {
public:
    Bounds WorldBounds() const { return Bounds::Around(center, size).Transformed(Object().WorldMatrix()); }
    std::optional<float> Hit(const Ray& ray) const;

    Vec3 size{1}, center;

private:
    void OnEnable() override;
    void OnDisable() override;

    FIELDS(size, center);
};

struct RayHit {
    Ref<BoxCollider> collider;
    Vec3 point;
    float distance;
};

// The nearest collider along the ray.
std::optional<RayHit> Raycast(const Ray& ray, LayerMask layers = kAllLayers);

}  // namespace Engine
