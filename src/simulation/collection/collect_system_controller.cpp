/*
 * Answers a tap on the building by opening the collection page with a click sound, provided that
 * the feature is enabled and input is on.
 */
#include "simulation/collection/collect_system_controller.h"

#include "data/settings/audio_config.h"
#include "data/settings/ui_config.h"
#include "engine/scene/registry.h"
#include "framework/audio/audio_manager.h"
#include "framework/ui/ui_manager.h"
#include "simulation/game/current.h"

namespace Pellix {

REGISTER_COMPONENT(PellixCollectSystemController);

void PellixCollectSystemController::OnSelected() {
    if (!Rules().EnableCollect || !PellixUIManager::IsInputOn()) return;
    const LevelData& firstCinema = TableManager::TbLevels().DataList().front();
    // A rating equal to the threshold is enough; below it the tap is ignored without a sound.
    if (firstCinema.GetTotalDataValueCurLevel(FacilityDataType::Rating) < static_cast<float>(Rules().rankForCollect))
        return;
    AudioManager::PlaySound(AudioConfig::Instance()->ClickBuilding);
    PellixUIManager::Open(UIConfig::Instance()->CollectPage);
}

}  // namespace Pellix
