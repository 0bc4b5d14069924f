/*
 * Small components that dress up the UI object they sit on, with a different touch area, a
 * scrolling pattern, a press mask, or a toggle that drives an animator or a slider. The scrollers
 * and the mask do their work anew in every frame, while the toggle components act only on the
 * toggle's signal. They share no state with one another.
 */
#include "framework/widgets/decorations.h"

#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"

namespace PellixQuenby {

REGISTER_COMPONENT(TolvekExpandImagePadding);

void TolvekExpandImagePadding::Expand() {
    if (const Ref<Image> image = GetComponent<Image>()) image->SetRaycastPadding({left, bottom, right, top});
}

}  // namespace PellixQuenby

namespace Pellix {

REGISTER_COMPONENT(PellixBgScrollerImage);
REGISTER_COMPONENT(PellixBgScrollerRawImage);
REGISTER_COMPONENT(PellixButtonPressMask);
REGISTER_COMPONENT(PellixToggleAnimatorTrigger);
REGISTER_COMPONENT(PellixToggleSlider);

void PellixBgScrollerImage::OnCreate() { image = GetComponent<RawImage>(); }

void PellixBgScrollerImage::OnUpdate() {
    // The offset is read back from the image and wrapped into 0..1, so it cannot grow until floats
    // lose their precision: 0.9 plus 0.2 goes on at 0.1.
    const Vec2 offset = glm::fract(image->UvRect().min + velocity * Time::UnscaledDelta());
    // The size is counted in tiles: a rectangle 200 wide over a texture 100 wide shows the pattern
    // twice.
    image->SetUvRect({offset, offset + image->GetRect().Size() / image->TextureSize()});
}

void PellixBgScrollerImage::OnDisable() {
    // Only the offset returns to zero; the size set by the last frame stays.
    if (image) image->SetUvRect({{}, image->UvRect().Size()});
}

void PellixBgScrollerRawImage::OnCreate() { rawImage = GetComponent<RawImage>(); }

void PellixBgScrollerRawImage::OnUpdate() {
    // The offset is kept in uv and not read back from the image, so Reset can move the start at
    // any time.
    uv = glm::fract(uv + Vec2(speedX, speedY) * Time::UnscaledDelta());
    rawImage->SetUvRect({uv, uv + GetRect().Size() / rawImage->TextureSize()});
}

void PellixButtonPressMask::OnCreate() {
    anim = GetComponent<Animator>();
    // A mask set in the fields wins, then one found under maskName. Only when both are missing is
    // one made from the template, and it takes that name so the same lookup can find it.
    if (!mask) mask = Object().Find(maskName);
    if (!mask) {
        mask = Template(maskTemplate).Instantiate(&Object());
        mask->SetName(maskName);
    }
    mask->SetActive(false);
    if (!maskImage) maskImage = GetComponent<Image>();
    if (maskImage) mask->GetComponent<Image>()->SetSprite(maskImage->GetSprite());
}

void PellixButtonPressMask::OnUpdate() { mask->SetActive(anim->IsInState("Pressed")); }

void PellixToggleAnimatorTrigger::OnCreate() {
    GetComponent<Toggle>()->onValueChanged.Add(this, &PellixToggleAnimatorTrigger::OnToggled);
}

void PellixToggleAnimatorTrigger::OnToggled(bool isOn) {
    const Ref<Animator> animator = GetComponent<Animator>();
    // Both triggers are cleared first, so one left waiting by a quick earlier flip cannot fire
    // along with the new one.
    animator->ResetTrigger(onTrigger);
    animator->ResetTrigger(offTrigger);
    animator->SetTrigger(isOn ? onTrigger : offTrigger);
}

void PellixToggleSlider::OnCreate() {
    if (!_slider) _slider = Find<Slider>("Slider");
    GetComponent<Toggle>()->onValueChanged.Add(this, [this](bool isOn) { _slider->SetValue(isOn ? 1 : 0); });
}

}  // namespace Pellix
