#pragma once

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

// Sends background life through the streets at random intervals, once the start tutorial is over.
class StreetSpawner : public Component {
    virtual void Spawn() = 0;
    void OnStart() override { DrawInterval(); }
    void OnUpdate() override;
    void DrawInterval();

    float spawnInterval = 0, timeElapsed = 2;

    Vec2 spawnIntervalRange{5, 10};
    FIELDS(spawnIntervalRange);
};

// Passers-by, who walk a Wander route.
class PellixFreeCustomerSpawner : public StreetSpawner {
    void Spawn() override;
};

// Through traffic, along the first spline below it.
class PellixFreeCarRoadController : public StreetSpawner {
    void Spawn() override;
};

}  // namespace Pellix
