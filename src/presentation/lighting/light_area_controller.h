#pragma once

#include "engine/render/curve.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Pellix {

// Pulses a patch of ground. It does so through the shared highlight material, so every highlight pulses with it.
class PellixLightAreaController : public Component {
public:
    void Reset() { timer = 0; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetAlpha(float alpha) const;

    Curve curve{{{0, 0}, {0.5f, 1}, {1, 0}}};
    float duration = 1.6f, alphaStart = 0, alphaEnd = 0.16f;
    MaterialPtr mat;
    float timer = 0;

    FIELDS(curve, duration, alphaStart, alphaEnd);
};

}  // namespace Pellix
