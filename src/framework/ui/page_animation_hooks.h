#pragma once

#include "engine/animation/animator.h"
#include "framework/namespaces.h"

namespace PellixQuenby {

// Sits beside an animator, and reports when that leaves the state named by `state`.
class AnimatorStateHook : public Component {
protected:
    using StateCallback = Callback<const AnimatorStateInfo&>;
    virtual void OnStateExit(const AnimatorStateInfo& info) = 0;

private:
    void OnCreate() override;

    std::string state;
    FIELDS(state);
};

// Reports every time, for all pages.
class UIPageAnimEventTrigger : public AnimatorStateHook {
public:
    static inline StateCallback onDoneAnimation;

private:
    void OnStateExit(const AnimatorStateInfo& info) override { onDoneAnimation(info); }
};

// These two report once.
class UIPageOpenEventTrigger : public AnimatorStateHook {
public:
    StateCallback onOpenDone;

private:
    void OnStateExit(const AnimatorStateInfo& info) override { std::exchange(onOpenDone, nullptr)(info); }
};

class UIPageCloseEventTrigger : public AnimatorStateHook {
public:
    StateCallback onCloseDone;

private:
    void OnStateExit(const AnimatorStateInfo& info) override { std::exchange(onCloseDone, nullptr)(info); }
};

}  // namespace PellixQuenby
