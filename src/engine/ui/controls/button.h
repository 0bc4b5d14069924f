#pragma once

#include "engine/ui/events/pointer_event.h"
#include "engine/ui/layout/rect_transform.h"

namespace Engine {

class Image;

// What all controls share. One that is not interactable still swallows the taps that land on it.
class Selectable : public UiComponent, public PressHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    // The image on its own object, if there is one.
    Ref<Image> GetImage() const;

    bool IsPressed() const { return isPressed && interactable; }
    // From 0 at rest to 1 when fully sunk. Only the drawing moves, so animations and layout are left alone.
    float Sinking() const;
    bool LooksDisabled() const { return !interactable && greyWhenDisabled; }

    void OnPointerDown(const PointerEvent&) override { SetPressed(interactable); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnPointerExit(const PointerEvent&) override { SetPressed(false); }

protected:
    void OnDisable() override { SetPressed(false); }

private:
    void SetPressed(bool pressed);

    bool interactable = true, sinks = true, greyWhenDisabled = true;
    FIELDS(interactable, sinks, greyWhenDisabled);

    bool isPressed = false;
    double releasedAt = -1;
};

class Button : public Selectable, public ClickHandler {
public:
    // Adds a listener: a method of the owner, or a lambda that is dropped with it.
    template <class Owner, class Function>
    void OnClick(Owner* owner, Function function) {
        onClick.Add(owner, std::move(function));
    }
    // Makes it the only listener.
    template <class Owner, class Function>
    void SetOnClick(Owner* owner, Function function) {
        onClick.Set({owner, std::move(function)});
    }
    void RemoveAllListeners() { onClick.Clear(); }
    // Clicks it from code, whatever the state of input.
    void Press();

    void OnPointerClick(const PointerEvent& event) override;

    Signal<> onClick;

private:
    friend struct ClickBinding;
    // The handler that its template names, which removing the listeners leaves in place.
    Callback<> boundHandler;
};

}  // namespace Engine
