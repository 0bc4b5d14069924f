#pragma once

#include "engine/animation/clip_player.h"
#include "engine/scene/component.h"

namespace Engine {

struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0;
    float length = 0;
};

// A state machine whose states are the clips of its `controller`; see docs/animation.md.
// Calls take effect at once, and are ignored on an inactive object. Deactivation resets the state and the parameters.
class Animator : public Component {
public:
    // A name that the controller does not use is ignored, so a template may pick a simpler animation.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    float GetFloat(std::string_view name) const;

    // Jumps to that point of a state and shows it, even while the speed is 0. An unknown state is an error.
    void Play(std::string_view state, float normalizedTime = 0);

    AnimatorStateInfo CurrentState() const;
    bool IsInState(std::string_view state) const { return CurrentState().name == state; }

    void SetSpeed(float value) { speed = value; }
    // Makes it run on while the game's time stands still.
    void SetUnscaled(bool value = true) { unscaled = value; }
    void SetController(std::string_view name);
    const AnimationSet* Controller() const { return controller; }

    // Finds what the clips drive. It happens by itself when first needed; the content check does it early.
    void Bind();

    Signal<const std::string&>& OnEvent() { return player.onEvent; }
    Signal<const AnimatorStateInfo&> onStateExit;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool Prepare();
    void Enter(const AnimationClip& clip, float normalizedTime = 0);
    void TakeTransition();
    void ResetParameters();

    const AnimationSet* controller = nullptr;
    float speed = 1;
    bool unscaled = false;
    FIELDS(controller, speed, unscaled);

    ClipPlayer player;
    std::vector<float> parameters;
};

}  // namespace Engine
