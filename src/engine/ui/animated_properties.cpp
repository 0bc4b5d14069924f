/*
 * Lets animations drive UI components by property name. Each Bind function finds its component and
 * returns a setter for a Vec4 together with the value to start from, or an empty binding if the
 * object lacks the component.
 */
#include "engine/animation/animated_property.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"

namespace Engine {
namespace {

using Binding = AnimatedProperty::Binding;

// The position at binding time becomes the rest, and values are displacements from it. Binding
// while the object is displaced would make that place the new rest.
Binding BindOffset(GameObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    if (!rect) return {};
    return {[rect, rest = rect->AnchoredPosition()](Vec4 value) { rect->SetAnchoredPosition(rest + Vec2(value)); },
            Vec4(0)};
}

// In the rectangle's own widths and heights, so that one clip can slide a thing of any size out of view.
Binding BindSlide(GameObject& object) {
    const Binding offset = BindOffset(object);
    if (!offset.apply) return {};
    return {[move = offset.apply, rect = object.GetComponent<RectTransform>()](Vec4 value) {
                // The size is read on each call, so a resized rectangle still moves by its own
                // measure: x = 1 moves one 300 wide by 300 units. Zero needs no size.
                move(value == Vec4(0) ? value : value * Vec4(rect->Size(), 0, 0));
            },
            Vec4(0)};
}

Binding BindAlpha(GameObject& object) {
    if (!object.Query<RectTransform>()) return {};
    // Binding alone may add a group to the object, hence the check for a rectangle first.
    const Ref<CanvasGroup> group = object.GetOrAddComponent<CanvasGroup>();
    return {[group](Vec4 value) { group->SetAlpha(value.x); }, Vec4(group->Alpha())};
}

Binding BindColor(GameObject& object) {
    const Ref<Graphic> graphic = object.GetComponent<Graphic>();
    if (!graphic) return {};
    return {[graphic](Vec4 value) { graphic->SetColor({value.r, value.g, value.b, value.a}); },
            graphic->GetColor().ToVec4()};
}

Binding BindFill(GameObject& object) {
    const Ref<Image> image = object.GetComponent<Image>();
    if (!image) return {};
    return {[image](Vec4 value) { image->SetFillAmount(value.x); }, Vec4(image->FillAmount())};
}

Binding BindOutset(GameObject& object) {
    const Ref<Image> image = object.GetComponent<Image>();
    if (!image) return {};
    return {[image](Vec4 value) { image->SetOutset(value.x); }, Vec4(image->Outset())};
}

const AnimatedProperty kUiProperties[] = {
    {"offset", &BindOffset}, {"slide", &BindSlide}, {"alpha", &BindAlpha},
    {"color", &BindColor},   {"fill", &BindFill},   {"outset", &BindOutset},
};

}  // namespace
}  // namespace Engine
