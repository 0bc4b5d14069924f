/*
 * Each hook listens to its animator from creation on and passes on just the exits whose state name
 * matches, through the callback its subclass holds.
 */
#include "framework/ui/page_animation_hooks.h"

#include "engine/scene/registry.h"

namespace PellixQuenby {

REGISTER_COMPONENT(AnimatorStateHook);
REGISTER_COMPONENT(UIPageAnimEventTrigger);
REGISTER_COMPONENT(UIPageOpenEventTrigger);
REGISTER_COMPONENT(UIPageCloseEventTrigger);

void AnimatorStateHook::OnCreate() {
    GetComponent<Animator>()->onStateExit.Add(this, [this](const AnimatorStateInfo& info) {
        if (info.name == state) OnStateExit(info);
    });
}

}  // namespace PellixQuenby
