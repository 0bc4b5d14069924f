/*
 * Switches between the two optional models and highlights the finished one; without a finished
 * model, a request to highlight hides the current preview instead.
 */
#include "simulation/buildings/special_building.h"

#include "engine/scene/registry.h"
#include "presentation/effects/model_highlight_preview.h"

namespace Pellix {

REGISTER_COMPONENT(SpecialBuilding);

void SpecialBuilding::ShowModelPreset(bool show) {
    if (modelPreset) modelPreset->SetActive(show);
    if (modelBuildOver) modelBuildOver->SetActive(!show);
}

void SpecialBuilding::ShowHighLight(bool show) {
    if (show && modelBuildOver)
        PellixModelHighlightPreview::Show(Name(), *modelBuildOver, true);
    else
        PellixModelHighlightPreview::Hide();
}

}  // namespace Pellix
