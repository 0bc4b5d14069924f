/*
 * Turns changes of active and enabled flags into handler calls, and walks components through each
 * frame. A refresh settles the flags of a tree, then brings each affected component live or takes
 * it down. Going live enters a component in the per-step lists and queues its start, and RunStep
 * empties that queue before it walks a list. Deferred destruction waits in two more queues until
 * DestroyDue. Handlers may change these lists while they are being walked, so the loops go by
 * index.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

// The time is on the game clock. The reference turns empty once the object is gone, which is how
// DestroyDue knows that the entry is spent.
struct Doomed {
    Ref<GameObject> object;
    double time;
};

// The live components that override each per-frame handler, in the order enabled. One that leaves only blanks its
// slot, since the list may be in the middle of a walk; the next walk closes the gaps.
std::vector<Component*> stepLists[3];
std::vector<Ref<Component>> unstarted, doomedComponents;
std::vector<Doomed> doomedObjects;

// An exception ends only the handler that threw it: it is logged with the component's type and
// path, and the caller's walk goes on.
template <class... Args>
void Call(Component& component, void (Component::*handler)(Args...), Args... args) {
    try {
        (component.*handler)(args...);
    } catch (...) {
        Log::Exception(std::current_exception(), TypeName(typeid(component)) + " on " + component.Object().Path());
    }
}

}  // namespace

// Stops where the flag already agrees, since nothing below can then differ. A child with
// activeSelf off under a parent being switched on stays inactive, so its subtree is not visited.
// Parents' components are listed before their children's, and handlers run in that order.
void Lifecycle::Propagate(GameObject& object, std::vector<Component*>& affected) {
    const bool active = object.activeSelf && (!object.parent || object.parent->activeInHierarchy);
    if (active == object.activeInHierarchy) return;
    object.activeInHierarchy = active;
    for (const auto& component : object.components) affected.push_back(component.get());
    for (const auto& child : object.children) Propagate(*child, affected);
}

// All flags change before any handler runs, so that a handler sees the whole tree as it now is.
void Lifecycle::Refresh(GameObject& root) {
    std::vector<Component*> affected;
    Propagate(root, affected);
    for (Component* component : affected) Refresh(*component);
}

void Lifecycle::ActivateTogether(std::span<GameObject* const> roots) {
    std::vector<Component*> affected;
    for (GameObject* root : roots) {
        root->activeSelf = true;
        Propagate(*root, affected);
    }
    for (Component* component : affected) Refresh(*component);
}

// OnCreate runs once, when the component is first found active in the hierarchy, even if it is
// disabled. The created flag is set before the call, so a refresh from inside OnCreate does not
// run it again.
void Lifecycle::Refresh(Component& component) {
    if (!component.IsActiveInHierarchy())
        component.StopAllRoutines();
    else if (!std::exchange(component.created, true))
        Call(component, &Component::OnCreate);
    // Both flags are read only now, because OnCreate may have changed them.
    SetLive(component, component.enabled && component.IsActiveInHierarchy());
}

void Lifecycle::SetLive(Component& component, bool live) {
    // Makes repeated refreshes harmless: OnEnable and OnDisable strictly alternate.
    if (component.live == live) return;
    component.live = live;
    for (int step = 0; step < Component::kStepCount; ++step) {
        if (!component.wantsStep[step]) continue;
        if (live) {
            component.stepSlot[step] = Count(stepLists[step]);
            stepLists[step].push_back(&component);
        } else {
            stepLists[step][std::exchange(component.stepSlot[step], Component::kUnlisted)] = nullptr;
        }
    }
    // A component switched on, off and on again before the next RunStarts is queued twice. The
    // started flag lets only the first entry call OnStart.
    if (live && !component.started) unstarted.emplace_back(&component);
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

// The size is read afresh on each pass, since a handler may add or remove components. A null
// parent is allowed and notifies nobody.
void Lifecycle::NotifyChildrenChanged(GameObject* parent) {
    for (size_t i = 0; parent && i < parent->components.size(); ++i)
        Call(*parent->components[i], &Component::OnChildrenChanged);
}

void Lifecycle::NotifyParentChanged(GameObject& object) {
    for (size_t i = 0; i < object.components.size(); ++i) Call(*object.components[i], &Component::OnParentChanged);
}

// A component that goes live during another's OnStart is appended and started in this same call.
// One that is no longer live is dropped with started still false, so going live again queues it
// anew.
void Lifecycle::RunStarts() {
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* component = unstarted[i].Get();
        if (component && component->live && !std::exchange(component->started, true))
            Call(*component, &Component::OnStart);
    }
    unstarted.clear();
}

void Lifecycle::RunStep(Component::Step step, void (Component::*handler)()) {
    RunStarts();
    std::vector<Component*>& list = stepLists[step];
    // Closing gaps moves entries, so their slots are renumbered: [A, null, C] becomes [A, C], and
    // C's slot goes from 2 to 1. With a stale slot, SetLive would blank the wrong entry.
    if (std::erase(list, nullptr) > 0)
        for (int slot = 0; slot < Count(list); ++slot) list[slot]->stepSlot[step] = slot;
    // The count is fixed up front, so a component that goes live during the walk waits for the
    // next one, which runs its OnStart first.
    for (size_t slot = 0, count = list.size(); slot < count; ++slot)
        if (Component* component = list[slot]) Call(*component, handler);
}

void Lifecycle::RunPauses(bool paused) {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>())
        Call(*component, &Component::OnPause, paused);
}

void Lifecycle::RunQuits() {
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) Call(*component, &Component::OnQuit);
}

void Lifecycle::DestroyLater(GameObject& object, float delay) {
    doomedObjects.push_back({&object, Time::GameTime() + delay});
}

void Lifecycle::DestroyLater(Component& component) { doomedComponents.emplace_back(&component); }

// Components doomed by a handler during the first loop still go in this pass. Something doomed
// twice is destroyed once, as the second reference is empty by then.
void Lifecycle::DestroyDue() {
    for (size_t i = 0; i < doomedComponents.size(); ++i)
        if (Component* component = doomedComponents[i].Get()) DestroyNow(*component);
    doomedComponents.clear();

    for (size_t i = 0; i < doomedObjects.size(); ++i) {
        GameObject* object = doomedObjects[i].object.Get();
        if (object && doomedObjects[i].time <= Time::GameTime()) DestroyNow(*object);
    }
    // Entries not yet due stay. Those whose object went some other way, such as with its parent,
    // are dropped here too.
    std::erase_if(doomedObjects, [](const Doomed& doomed) { return !doomed.object; });
}

void Lifecycle::DestroyNow(GameObject& object) {
    // Switching off the whole tree first lets every OnDisable in it run before the first
    // OnDestroy.
    object.SetActive(false);
    for (const Ref<Component>& component : object.GetComponentsInChildren<Component>(Inactive::Include))
        SayFarewell(*component);
    // Read before Detach, after which the object can't be relied on.
    GameObject* parent = object.parent;
    object.Detach();
    NotifyChildrenChanged(parent);
}

void Lifecycle::DestroyNow(Component& component) {
    SayFarewell(component);
    // Fetched first, because the erase below ends the component's life.
    GameObject& object = *component.object;
    std::erase_if(object.components, [&](const auto& each) { return each.get() == &component; });
    ++object.componentsRevision;
}

// A component that was never active has had no OnCreate, and so gets no OnDestroy. Routines are
// stopped last, to catch those that the parting handlers start.
void Lifecycle::SayFarewell(Component& component) {
    component.SetEnabled(false);
    if (component.created) Call(component, &Component::OnDestroy);
    component.StopAllRoutines();
}

}  // namespace Engine
