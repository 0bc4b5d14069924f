#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

// The first particle system at or below an object, whether it plays in the world or on a page. There may be none.
class AnyParticles {
public:
    AnyParticles() = default;
    explicit AnyParticles(const GameObject& root);

    explicit operator bool() const { return static_cast<bool>(system); }
    void Play() const;
    void Stop() const;
    void StopAndClear() const;
    float Duration() const;

private:
    template <class Action>
    void With(Action action) const;

    Ref<Component> system;
};

// Switches a pooled effect off, and so returns it, some time after it was switched on.
class AutoRecycleToPool : public Component {
public:
    // Counts from the next time that it is switched on.
    void SetLifeTime(float seconds);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine RecycleLater();

    float lifeTime = 0.99f;
    // Otherwise it lives almost as long as its particles play.
    bool isUsingManualTime = true;
    AnyParticles particleSys;

    FIELDS(lifeTime, isUsingManualTime);
};

// Plays its particles for a while, rests for a while, and so on, also while the game is paused.
class ParticleAutoPlay : public Component {
    void OnCreate() override { particleSys = AnyParticles(Object()); }
    void OnEnable() override { SetPlaying(true); }
    void OnDisable() override { particleSys.StopAndClear(); }
    void OnUpdate() override;
    void SetPlaying(bool playing);

    float showTime = 5, stopTime = 5;
    AnyParticles particleSys;
    bool isPlaying = false;
    float timer = 0;

    FIELDS(showTime, stopTime);
};

}  // namespace Pellix
