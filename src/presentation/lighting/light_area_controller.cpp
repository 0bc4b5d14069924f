/*
 * Runs an alpha along a curve into a named material, over and over, in unscaled time.
 */
#include "presentation/lighting/light_area_controller.h"

#include "data/settings/game_config.h"
#include "data/settings/ui_config.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"

namespace Pellix {

REGISTER_COMPONENT(PellixLightAreaController);

void PellixLightAreaController::OnStart() {
    // SetAlpha writes through mat, so mat has to be set first.
    GetComponent<MeshRenderer>()->material = mat = Material::Named(GameConfig::Instance()->HighlightMaterial);
    SetAlpha(alphaStart);
}

void PellixLightAreaController::OnUpdate() {
    timer += Time::UnscaledDelta();
    if (timer > duration) return Reset();
    // With the default fields, 0.8 of 1.6 seconds puts the curve at 1 and the alpha at 0.16.
    SetAlpha(LerpUnclamped(alphaStart, alphaEnd, curve.Evaluate(timer / duration)));
}

void PellixLightAreaController::SetAlpha(float alpha) const {
    mat->color = UIConfig::Instance()->FacilityHighlightWhite.WithAlpha(alpha);
}

}  // namespace Pellix
