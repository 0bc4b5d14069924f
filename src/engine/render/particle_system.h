#pragma once

#include "engine/render/mesh_renderer.h"

namespace Engine {

// What a particle system throws, and how; content/effects/effects.xml explains the fields.
struct Effect {
    static std::shared_ptr<Effect> Named(std::string_view name);

    MeshPtr mesh;
    std::vector<Color> colors;
    int burst = 0, max = 200;
    float rate = 0, duration = 1;
    bool loop = false, upright = false;
    Vec2 life{1}, size{1};
    Vec3 shape, velocity, spread;
    float gravity = 0, drag = 0, spin = 0;

    FIELDS(burst, max, rate, duration, loop, upright, life, size, shape, velocity, spread, gravity, drag, spin);
};

// Plays an effect in the world, on game time. Playing, stopping and clearing reach the systems below it too.
class ParticleSystem : public Drawable {
public:
    void SetEffect(std::shared_ptr<const Effect> value);
    void Play();
    // Throws no more; what is in the air lives on.
    void Stop();
    void Clear();
    bool IsPlaying() const { return isEmitting || !particles.empty(); }
    int ParticleCount() const { return Count(particles); }
    float Duration() const { return effect ? effect->duration : 0; }
    void Draw(RenderList& list) const override;

    // The width, depth and height of the box that particles start in.
    Vec3 shapeScale;
    int maxParticles = 0;
    bool playOnEnable = true;

private:
    struct Particle {
        Vec3 position, velocity, spinAxis;
        Color color;
        float size, life, age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Restart();
    void Emit(int count);

    std::shared_ptr<const Effect> effect;
    MaterialPtr material;
    std::vector<Particle> particles;
    bool isEmitting = false, isBurstDue = false;
    float time = 0, owed = 0;

    FIELDS(playOnEnable);
};

}  // namespace Engine
