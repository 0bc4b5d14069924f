#pragma once

#include <span>

#include "engine/scene/component.h"

namespace Engine {

// Runs components' handlers at the right moments. Internal to the scene code and the frame loop.
class Lifecycle {
public:
    // Brings a tree, or one component, in line with its active and enabled flags.
    static void Refresh(GameObject& root);
    static void Refresh(Component& component);
    // Switches on several trees as one, so that each one's handlers find the others active.
    static void ActivateTogether(std::span<GameObject* const> roots);
    static void NotifyChildrenChanged(GameObject* parent);
    static void NotifyParentChanged(GameObject& object);

    static void RunStarts();
    static void RunFixedUpdates() { RunStep(Component::FixedUpdate, &Component::OnFixedUpdate); }
    static void RunUpdates() { RunStep(Component::Update, &Component::OnUpdate); }
    static void RunLateUpdates() { RunStep(Component::LateUpdate, &Component::OnLateUpdate); }
    static void RunPauses(bool paused);
    static void RunQuits();

    static void DestroyLater(GameObject& object, float delay);
    static void DestroyLater(Component& component);
    static void DestroyDue();
    static void DestroyNow(GameObject& object);

private:
    static void Propagate(GameObject& object, std::vector<Component*>& affected);
    static void SetLive(Component& component, bool live);
    static void RunStep(Component::Step step, void (Component::*handler)());
    static void DestroyNow(Component& component);
    static void SayFarewell(Component& component);
};

}  // namespace Engine
