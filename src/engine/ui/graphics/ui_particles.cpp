/*
 * Simulates and draws a small particle effect inside the UI, on unscaled time. Start sets up a
 * run; OnUpdate then moves the living particles, emits new ones, removes the expired and ends the
 * run once emission has stopped and none are left. Play, Stop and Clear act on the whole subtree,
 * and Stop lets living particles play out.
 */
#include "engine/ui/graphics/ui_particles.h"

#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "engine/ui/draw/draw_list.h"

namespace Engine {
namespace {

constexpr int kMaxParticles = 400;
// Parts of a particle's life.
constexpr float kGrowing = 0.12f, kFading = 0.35f, kBeforeHoming = 0.3f;

float Between(Vec2 range) { return Random::Effects().Range(range.x, range.y); }
Vec2 Heading(float degrees) { return Affine::Placed({}, degrees).x; }

}  // namespace

REGISTER_COMPONENT(UiParticles);

void UiParticles::Play() {
    for (const Ref<UiParticles>& each : Object().GetComponentsInChildren<UiParticles>()) each->Start();
}

void UiParticles::Stop() {
    for (const Ref<UiParticles>& each : Object().GetComponentsInChildren<UiParticles>()) each->isEmitting = false;
}

void UiParticles::Clear() {
    for (const Ref<UiParticles>& each : Object().GetComponentsInChildren<UiParticles>()) each->particles.clear();
}

void UiParticles::OnEnable() {
    if (autoPlay) Start();
}

// Ends the run without raising onStop.
void UiParticles::OnDisable() {
    particles.clear();
    isPlaying = isEmitting = false;
}

void UiParticles::Start() {
    isPlaying = isEmitting = true;
    hasFinishedOne = false;
    elapsed = 0;
    owed = static_cast<float>(burst);
}

void UiParticles::OnUpdate() {
    if (!isPlaying) return;
    const float seconds = Time::UnscaledDelta();
    // Runs before emission, so new particles are first drawn at age zero. It also refreshes
    // lastPosition before the first particle of a run exists.
    Advance(seconds);

    if (isEmitting) {
        // Fractions carry over: a rate of 20 at 60 frames a second adds a third per frame, about
        // one particle every third frame. Without looping, the last frame counts only the time
        // left.
        owed += rate * (loop ? seconds : std::min(seconds, duration - elapsed));
        for (owed = std::min<float>(owed, kMaxParticles); owed >= 1; --owed) Emit();
        elapsed += seconds;
        if (elapsed >= duration) {
            isEmitting = loop;
            elapsed = 0;
            // A looping effect emits this burst in the next update. Otherwise it goes unused, as
            // Start sets the debt afresh.
            owed += static_cast<float>(burst);
        }
    }

    const bool oneFinished =
        std::erase_if(particles, [](const Particle& each) { return each.age >= each.lifetime; }) > 0;
    const bool isOver = !isEmitting && particles.empty();
    // Raised at most once per run. A run that ends with no particle expiring still raises it,
    // ahead of onStop.
    if ((oneFinished || isOver) && !std::exchange(hasFinishedOne, true)) onFirstParticleFinish();
    if (isOver) Finish();
}

void UiParticles::Finish() {
    // Cleared before the signal so that a listener may call Play again; the check below then
    // leaves the object active.
    isPlaying = false;
    onStop();
    if (deactivateOnStop && !isPlaying) SetActive(false);
}

void UiParticles::Emit() {
    // At the limit a particle is dropped, not postponed, since the caller lowers the debt anyway.
    if (Count(particles) >= kMaxParticles) return;
    RandomStream& random = Random::Effects();
    // The square root spreads particles evenly over the disc: a value of 0.25 gives half the
    // radius, within which a quarter of the area lies.
    particles.push_back({.position = Heading(Between({0, 360})) * scatter * std::sqrt(random.Value()),
                         .velocity = Heading(direction + Between({-spread, spread}) / 2) * Between(speed),
                         .lifetime = Between(lifetime),
                         .size = Between(particleSize),
                         .angle = Between({-spin, spin}),
                         .spin = Between({-spin, spin}),
                         .color = colors.empty() ? kWhite : colors[random.Range(0, Count(colors))]});
}

void UiParticles::Advance(float seconds) {
    // Positions are relative to the object. Adding its previous place, seen from where it is now,
    // leaves the particles behind as it moves.
    const Vec2 leftBehind = trail ? Vec2(Object().ToLocal(lastPosition)) : Vec2();
    lastPosition = Position();
    for (Particle& particle : particles) {
        particle.velocity.y -= gravity * seconds;
        // An exponential makes the slowing independent of the frame rate.
        particle.velocity *= std::exp(-drag * seconds);
        particle.position += particle.velocity * seconds + leftBehind;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
}

void UiParticles::Draw(DrawList& list, const Brush& inherited) {
    if (!sprite) return;
    const Vec2 target = IsAttracted() ? Vec2(Object().ToLocal(attractor->Position())) : Vec2();
    // Half extents for a width of 1, so the size of a particle is its width: a 64 by 32 sprite
    // gives 0.5 by 0.25.
    const Vec2 half = sprite.NativeSize() / sprite.NativeSize().x / 2.0f;
    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        // The pull affects only where a particle is drawn, not its stored position. At 0.65 of its
        // life it is a quarter of the way to the target. Attracted particles do not fade; others
        // start to at 0.65.
        const float homing = IsAttracted() ? std::pow(InverseLerp(kBeforeHoming, 1, life), 2.0f) : 0;
        const float opacity = IsAttracted() ? 1 : Clamp01((1 - life) / kFading);

        Brush brush = inherited;
        brush.toScreen = brush.toScreen * Affine::Placed(glm::mix(particle.position, target, homing), particle.angle,
                                                         Clamp01(life / kGrowing));
        brush.tint = brush.tint * GetColor() * particle.color * kWhite.WithAlpha(opacity);
        list.AddSprite(brush, {-half * particle.size, half * particle.size}, sprite);
    }
}

}  // namespace Engine
