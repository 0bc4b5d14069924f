#pragma once

#include "engine/scene/component.h"

namespace Engine {

// An orthographic view of the world. Screen points are pixels from the bottom left; viewport points run from 0 to 1.
class Camera : public Component {
public:
    // The camera enabled last, or none.
    static Ref<Camera> Main();

    // Into clip space, as OpenGL wants it.
    Mat4 ViewProjection() const;
    // Half the view's width and height in world units.
    Vec2 HalfExtent() const;
    // z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Ray ScreenPointToRay(Vec2 point) const;
    Ray ViewportPointToRay(Vec2 point) const;

    // Half the view's height in world units.
    float orthographicSize = 5;
    float nearClip = 0.3f, farClip = 400;
    // With 0 no world is drawn.
    LayerMask cullingMask = kAllLayers;
    Color background = kBlack;
    // The world is drawn at this share of the screen's resolution; screen points do not change with it.
    float resolutionScale = 1;
    // The sun, which shines from this direction, and the light of the sky and the ground.
    Vec3 toSun{0.52f, 0.8f, -0.3f};
    Color sunLight{0.42f, 0.36f, 0.25f}, skyLight{0.69f, 0.72f, 0.84f}, groundLight{0.55f, 0.52f, 0.6f};

private:
    void OnEnable() override;
    void OnDisable() override;

    FIELDS(orthographicSize, nearClip, farClip, background, toSun, sunLight, skyLight, groundLight);
};

}  // namespace Engine
