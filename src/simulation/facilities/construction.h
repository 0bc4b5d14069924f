#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Engine {
class ParticleSystem;
}

namespace Pellix {

class PellixFacilityController;

// A main body's level-0 model: a plot that flags when it can be built on, or a site with props and workers.
class PellixBuildingModelController : public Component {
public:
    void Init(Ref<PellixFacilityController> mainBody);

    Ref<GameObject> smallObject, canUpFlag, buildWorker;
    FIELDS(smallObject, canUpFlag, buildWorker);

private:
    void OnUpdate() override;

    Ref<PellixFacilityController> mainBodyController;
    float lastUpdateTime = 0;
};

// A burst of particles that switches itself off again.
class TimedBuildEffect : public Component {
protected:
    void PlayAt(Vec3 position);

    Ref<ParticleSystem> particle;
    FIELDS(particle);

private:
    void OnUpdate() override;

    float showTime = 0;
};

// The dust that a part raises when it gets a new model.
class PellixBuildEffectController : public TimedBuildEffect {
public:
    void Show(Vec3 position, Vec3 size);
};

// The celebration over one main body when its construction ends.
class PellixBuildMainEffectController : public TimedBuildEffect {
public:
    void Show(Vec3 position) { PlayAt(position); }

    int FacilityId = 0;
    FIELDS(FacilityId);
};

// Marks a box, its object's scale, that customers walk around in place of a model's bounds.
class PellixCustomCut : public Component {
public:
    Vec3 Size() const { return Object().LocalScale(); }
};

}  // namespace Pellix
