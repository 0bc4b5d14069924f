/*
 * Finds the particle system of an effect and plays, stops or times it, whichever of the two kinds
 * it is. AutoRecycleToPool plays on being switched on and switches its object off when its wait
 * ends, while ParticleAutoPlay flips between playing and resting. Both look their particles up
 * once, in OnCreate, and calls on an empty lookup do nothing.
 */
#include "presentation/effects/particle_helpers.h"

#include "engine/render/particle_system.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/ui_particles.h"

namespace Pellix {
namespace {

constexpr float kShareOfDuration = 0.95f;

}  // namespace

REGISTER_COMPONENT(AutoRecycleToPool);
REGISTER_COMPONENT(ParticleAutoPlay);

AnyParticles::AnyParticles(const GameObject& root)
    : system(root.GetComponentInChildren<ParticleSystem>(Inactive::Include)) {
    // A system in the world wins: one on a page is looked for only when the first search finds
    // none.
    if (!system) system = root.GetComponentInChildren<UiParticles>(Inactive::Include);
}

template <class Action>
void AnyParticles::With(Action action) const {
    if (const auto inWorld = system.As<ParticleSystem>()) action(*inWorld);
    if (const auto onPage = system.As<UiParticles>()) action(*onPage);
}

void AnyParticles::Play() const {
    With([](auto& particles) { particles.Play(); });
}

void AnyParticles::Stop() const {
    With([](auto& particles) { particles.Stop(); });
}

void AnyParticles::StopAndClear() const {
    Stop();
    With([](auto& particles) { particles.Clear(); });
}

float AnyParticles::Duration() const {
    float duration = 0;
    // Without a system the action is not called, and the result stays 0.
    With([&](auto& particles) { duration = particles.Duration(); });
    return duration;
}

void AutoRecycleToPool::SetLifeTime(float seconds) {
    lifeTime = seconds;
    // Keeps OnEnable from replacing this time with one taken from the particles.
    isUsingManualTime = true;
}

void AutoRecycleToPool::OnCreate() {
    particleSys = AnyParticles(Object());
    particleSys.StopAndClear();
}

void AutoRecycleToPool::OnEnable() {
    particleSys.Play();
    // Must come before the routine, which waits for lifeTime. Particles that last 2 seconds give
    // 1.9.
    if (particleSys && !isUsingManualTime) lifeTime = kShareOfDuration * particleSys.Duration();
    StartRoutine(RecycleLater());
}

// An effect whose page closes over it must not play again when the page returns.
void AutoRecycleToPool::OnDisable() {
    particleSys.StopAndClear();
    SetActive(false);
}

Routine AutoRecycleToPool::RecycleLater() {
    co_await Seconds(lifeTime);
    SetActive(false);
}

void ParticleAutoPlay::SetPlaying(bool playing) {
    isPlaying = playing;
    timer = 0;
    playing ? particleSys.Play() : particleSys.Stop();
}

void ParticleAutoPlay::OnUpdate() {
    timer += Time::UnscaledDelta();
    // SetPlaying restarts the timer from 0 and drops any excess, so even a long frame switches
    // once.
    if (timer >= (isPlaying ? showTime : stopTime)) SetPlaying(!isPlaying);
}

}  // namespace Pellix
