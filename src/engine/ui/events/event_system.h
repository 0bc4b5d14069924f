#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/events/pointer_event.h"

// Turns fingers into pointer events, at the start of every frame. One finger at a time works the UI.
namespace Engine::EventSystem {

// The objects whose graphics lie under the point, topmost first; world-space canvases come last.
std::vector<Ref<GameObject>> RaycastAll(Vec2 screenPoint);
Ref<GameObject> Raycast(Vec2 screenPoint);
inline bool IsOverUi(Vec2 screenPoint) { return static_cast<bool>(Raycast(screenPoint)); }

template <class Handler>
bool Handles(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return component->IsLive() && dynamic_cast<Handler*>(component.get());
    });
}

// The object itself or its nearest ancestor that handles such events.
template <class Handler>
Ref<GameObject> FindHandler(Ref<GameObject> object) {
    while (object && !Handles<Handler>(*object)) object = object->Parent();
    return object;
}

// Delivers an event to one object, without bubbling: Send(object, &ClickHandler::OnPointerClick, event).
// False when it has no such handler.
template <class Handler>
bool Send(Ref<GameObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    bool delivered = false;
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        if (Handler* handler = component->IsLive() ? dynamic_cast<Handler*>(component) : nullptr) {
            delivered = true;
            (handler->*method)(event);
        }
    }
    return delivered;
}

}  // namespace Engine::EventSystem
