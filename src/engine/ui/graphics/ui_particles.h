#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/sprites/sprite.h"

namespace Engine {

// Emits little sprites on a canvas, in unscaled time. With an attractor they scatter and then home in on it.
class UiParticles final : public Graphic {
public:
    // These three also reach the emitters below it.
    void Play();
    // Emits no more; onStop comes when the last particle is gone.
    void Stop();
    void Clear();
    bool IsPlaying() const { return isPlaying; }
    int ParticleCount() const { return Count(particles); }

    // Particles a second.
    float Rate() const { return rate; }
    void SetRate(float value) { rate = value; }
    float Duration() const { return duration; }
    void SetSprite(Sprite value) { sprite = value; }
    void SetAttractor(Ref<GameObject> target) { attractor = target; }
    void SetAttraction(bool on) { attracts = on; }

    // Each comes once for every Play, even if nothing was emitted.
    Signal<> onFirstParticleFinish, onStop;

    void Draw(DrawList& list, const Brush& brush) override;

private:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1, size = 1, angle = 0, spin = 0;
        Color color;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Start();
    void Emit();
    void Advance(float seconds);
    void Finish();
    bool IsAttracted() const { return attracts && attractor; }

    Sprite sprite;
    std::vector<Color> colors;
    int burst = 0;
    float rate = 0, duration = 1;
    bool loop = false, autoPlay = true, deactivateOnStop = false;
    bool trail = false;  // Particles stay behind when the emitter moves.
    // Pairs are the least and the most.
    Vec2 lifetime{0.6f, 1}, speed{150, 400}, particleSize{28, 44};
    float direction = 90, spread = 360, scatter = 0, gravity = 0, drag = 0, spin = 0;
    OptionalRef<GameObject> attractor;
    bool attracts = true;
    FIELDS(sprite, colors, burst, rate, duration, loop, autoPlay, deactivateOnStop, trail, lifetime, speed,
           particleSize, direction, spread, scatter, gravity, drag, spin, attractor);

    std::vector<Particle> particles;
    bool isPlaying = false, isEmitting = false, hasFinishedOne = false;
    float elapsed = 0, owed = 0;
    Vec3 lastPosition;
};

}  // namespace Engine
