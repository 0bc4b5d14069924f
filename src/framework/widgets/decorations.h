#pragma once

#include "engine/scene/template.h"
#include "engine/ui/forward.h"
#include "engine/ui/layout/rect_transform.h"
#include "framework/namespaces.h"

namespace Engine {
class Animator;
}

namespace PellixQuenby {

// Changes the touch area of the image on its object. Negative margins enlarge it.
class TolvekExpandImagePadding : public Component {
public:
    void Expand();

private:
    void OnCreate() override { Expand(); }

    float left = -40, bottom = -40, right = -40, top = -40;
    FIELDS(left, bottom, right, top);
};

}  // namespace PellixQuenby

namespace Pellix {

// Scrolls the pattern on its object at its own size, and puts it back when hidden.
class PellixBgScrollerImage : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    Vec2 velocity{0.5f, 0.5f};
    FIELDS(velocity);

    Ref<RawImage> image;
};

// Tiles the pattern on its object at one texel to a unit, and scrolls it from a set start.
class PellixBgScrollerRawImage : public UiComponent {
public:
    void Reset() { uv = {UVXInit, UVYInit}; }

private:
    void OnCreate() override;
    void OnEnable() override { Reset(); }
    void OnUpdate() override;

    float speedX = 1, speedY = 0, UVXInit = 0, UVYInit = 0;
    FIELDS(speedX, speedY, UVXInit, UVYInit);

    Ref<RawImage> rawImage;
    Vec2 uv;
};

// Shows a mask while the animator on its object is in the state "Pressed".
class PellixButtonPressMask : public Component {
private:
    void OnCreate() override;
    void OnUpdate() override;

    std::string maskTemplate, maskName = "animPressMask";
    OptionalRef<GameObject> mask;
    OptionalRef<Image> maskImage;
    FIELDS(maskTemplate, maskName, mask, maskImage);

    Ref<Animator> anim;
};

// Tells the animator on its object whenever the toggle there changes.
class PellixToggleAnimatorTrigger : public Component {
private:
    void OnCreate() override;
    void OnToggled(bool isOn);

    std::string onTrigger = "On", offTrigger = "Off";
    FIELDS(onTrigger, offTrigger);
};

// Throws a slider to one end or the other with the toggle on its object.
class PellixToggleSlider : public Component {
private:
    void OnCreate() override;

    OptionalRef<Slider> _slider;
    FIELDS(_slider);
};

}  // namespace Pellix
