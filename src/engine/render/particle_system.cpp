/*
 * Simulates and draws particles for effects loaded by name. Playing only marks a burst as due;
 * each update then moves and ages the particles, removes the dead and emits new ones while the
 * system is emitting. Draw derives size and rotation from a particle's age and changes no state.
 * Play, Stop and Clear go through the whole family of systems.
 */
#include "engine/render/particle_system.h"

#include "engine/assets/named_assets.h"
#include "engine/core/random.h"
#include "engine/models/models.h"
#include "engine/models/palette.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"

namespace Engine {
namespace {

// The shares of its life in which a particle swells and shrinks.
constexpr float kSwell = 0.15f, kShrink = 0.4f;

std::shared_ptr<Effect> ReadEffect(const Node& node) {
    auto effect = std::make_shared<Effect>();
    NodeReader reader(node);
    reader.Take("name");
    // The model and the colours are read here because they are not among the bound fields.
    effect->mesh = Models::Named(reader.Require<std::string>("model"));
    const auto colors = reader.Require<std::string>("colors");
    for (const std::string_view name : SplitList(colors, ' ')) effect->colors.push_back(ParseAs<Swatch>(name).color);
    Binder binder(reader, nullptr);
    binder.BindAll(*effect);
    binder.Finish();
    return effect;
}

void BuildParticles(Element& element) {
    element.Add<ParticleSystem>().SetEffect(Effect::Named(element.Require<std::string>("effect")));
}

float Within(Vec2 range) { return Random::Effects().Range(range.x, range.y); }

Vec3 EitherWay(Vec3 reach) { return reach * Vec3{Within({-1, 1}), Within({-1, 1}), Within({-1, 1})}; }

auto Family(const Component& root) { return root.Object().GetComponentsInChildren<ParticleSystem>(); }

}  // namespace

REGISTER_COMPONENT(ParticleSystem);
REGISTER_ELEMENT("particles", BuildParticles);

std::shared_ptr<Effect> Effect::Named(std::string_view name) {
    static NamedAssets<Effect> effects("effects/", ReadEffect);
    return effects.Get(name);
}

// The effect must not be null. It is shared and constant, so its box and limit are copied to where
// one system can change its own.
void ParticleSystem::SetEffect(std::shared_ptr<const Effect> value) {
    effect = std::move(value);
    material = Material::Named("prop");
    shapeScale = effect->shape;
    maxParticles = effect->max;
}

// Particles already in the air stay; only Clear and disabling drop them at once.
void ParticleSystem::Play() {
    for (const auto& system : Family(*this)) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : Family(*this)) system->isEmitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : Family(*this)) system->particles.clear();
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    if (playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    isEmitting = false;
    particles.clear();
}

// The burst waits for the update, since a pooled effect is placed only after it is switched on.
void ParticleSystem::Restart() {
    // Without an effect neither flag is set, so the update returns before it would use one.
    isEmitting = isBurstDue = effect != nullptr;
    time = owed = 0;
}

void ParticleSystem::Emit(int count) {
    // The shape is width, depth and height, while up is y here, so the last two trade places.
    const Vec3 box(shapeScale.x, shapeScale.z, shapeScale.y);
    const Quat rotation = Object().Rotation();
    // What exceeds the limit is dropped, not put off.
    for (; count > 0 && ParticleCount() < maxParticles; --count) {
        // The box stands on the object's position: a height of 2 gives offsets from 0 to 2, while
        // a width of 2 gives -1 to 1.
        particles.push_back({.position = Position() + rotation * (EitherWay(box) + kUp * box.y) * 0.5f,
                             .velocity = rotation * (effect->velocity + EitherWay(effect->spread)),
                             .spinAxis = glm::normalize(EitherWay(Vec3(1)) + kUp * 1.1f),
                             .color = effect->colors[Random::Effects().Range(0, Count(effect->colors))],
                             .size = Within(effect->size),
                             .life = Within(effect->life)});
    }
}

void ParticleSystem::OnUpdate() {
    if (!IsPlaying()) return;
    const float delta = Time::Delta();
    for (Particle& particle : particles) {
        // Dividing lets drag slow a particle in a long frame but never reverse it: drag 4 over 0.5
        // seconds divides by 3, where multiplying by 1 - 2 would turn it round.
        particle.velocity = (particle.velocity - kUp * effect->gravity * delta) / (1 + effect->drag * delta);
        particle.position += particle.velocity * delta;
        particle.age += delta;
    }
    // The dead go before new ones are emitted, which frees their places under the limit. It also
    // happens after Stop, so the last particles run out.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!isEmitting) return;

    if (std::exchange(isBurstDue, false)) Emit(effect->burst);
    // The fraction is carried over. At 20 a second and updates of 0.125 seconds, 2.5 are owed: two
    // come now and three next time.
    owed += effect->rate * delta;
    Emit(FloorToInt(owed));
    owed -= std::floor(owed);
    time += delta;
    if (time < effect->duration) return;
    time = 0;
    // A looping effect bursts again on the next update; any other stops emitting here.
    isEmitting = isBurstDue = effect->loop;
}

void ParticleSystem::Draw(RenderList& list) const {
    for (const Particle& particle : particles) {
        // Tested at full size, which the swelling and shrinking below never exceed.
        if (!list.Sees(Bounds::Around(particle.position, Vec3(particle.size)))) continue;
        const float lived = particle.age / particle.life;
        // Half size at 0.075 of its life, full from 0.15 to 0.6, half again at 0.8.
        const float size = particle.size * std::min({lived / kSwell, (1 - lived) / kShrink, 1.0f});
        const Quat rotation = effect->upright
                                  ? list.GetCamera().Object().Rotation()
                                  : glm::angleAxis(glm::radians(effect->spin * particle.age), particle.spinAxis);
        list.Add(*effect->mesh, *material,
                 MeshInstance(Compose(particle.position, rotation, Vec3(size)), particle.color));
    }
}

}  // namespace Engine
