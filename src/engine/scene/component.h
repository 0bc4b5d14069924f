#pragma once

#include "engine/core/callback.h"
#include "engine/core/fields.h"
#include "engine/scene/game_object.h"
#include "engine/tasks/routine.h"

namespace Engine {

// A piece of behaviour on an object. Override only the handlers that you need: the others cost nothing.
// What a handler throws is logged, and the frame goes on.
class Component : public Tracked {
public:
    // Once, as its object first becomes active, even if the component is disabled. Fields are bound by then.
    virtual void OnCreate() {}
    // Whenever it starts or stops being live: enabled, on an object that is active in the hierarchy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before its first update, so after whoever created it has set it up.
    virtual void OnStart() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    // Only if it was created. References to it still work.
    virtual void OnDestroy() {}
    // The app goes to the background, or comes back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    // A child came, went, changed place among its siblings or was switched on or off.
    virtual void OnChildrenChanged() {}
    virtual void OnParentChanged() {}

    GameObject& Object() const { return *object; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsLive() const { return live; }
    // Removes this component alone, at the end of the frame.
    void DestroyComponent();

    // Runs the routine up to its first wait. On an inactive object it does nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Shorthands for the component's object.
    const std::string& Name() const { return object->Name(); }
    void SetActive(bool active) const { object->SetActive(active); }
    bool IsActiveSelf() const { return object->IsActiveSelf(); }
    bool IsActiveInHierarchy() const { return object->IsActiveInHierarchy(); }
    Vec3 Position() const { return object->Position(); }
    template <class T>
    Ref<T> GetComponent() const {
        return object->GetComponent<T>();
    }
    // The T on the descendant at a path, which may skip levels; empty when there is none.
    template <class T = GameObject>
    Ref<T> Find(std::string_view path) const {
        const Ref<GameObject> found = object->FindDescendant(path);
        if constexpr (std::is_same_v<T, GameObject>)
            return found;
        else
            return found ? found->GetComponent<T>() : Ref<T>{};
    }

private:
    friend class GameObject;
    friend class Lifecycle;
    template <class T>
    friend std::unique_ptr<T> MakeComponent();

    enum Step { FixedUpdate, Update, LateUpdate, kStepCount };
    static constexpr int kUnlisted = -1;

    GameObject* object = nullptr;
    bool enabled = true, live = false, created = false, started = false;
    bool wantsStep[kStepCount] = {};
    int stepSlot[kStepCount] = {kUnlisted, kUnlisted, kUnlisted};
    std::vector<RoutineHandle> routines;
};

template <class T>
std::unique_ptr<T> MakeComponent() {
    // Naming a handler fails when it is private, and has another type when it is public: either means overridden.
    using Inherited = void (Component::*)();
    auto component = std::make_unique<T>();
    bool* wants = component->Component::wantsStep;
    wants[Component::FixedUpdate] = !requires { requires std::is_same_v<decltype(&T::OnFixedUpdate), Inherited>; };
    wants[Component::Update] = !requires { requires std::is_same_v<decltype(&T::OnUpdate), Inherited>; };
    wants[Component::LateUpdate] = !requires { requires std::is_same_v<decltype(&T::OnLateUpdate), Inherited>; };
    return component;
}

}  // namespace Engine
