/*
 * Keeps a screening room's lit mesh visible only while its room has a movie id above zero.
 * OnModelUpdate finds the mesh afresh for each model, and ManualUpdate rechecks the room on a
 * short timer, both through CheckDisplayLight.
 */
#include "simulation/facilities/kinds/screening_room_lighting_controller.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "presentation/batching/flip_book.h"
#include "simulation/districts/district_controller.h"
#include "simulation/game/current.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixScreeningRoomLightingController);

namespace {
constexpr float kCheckInterval = 0.5f;
}  // namespace

void PellixScreeningRoomLightingController::OnModelUpdate(GameObject& model) {
    PellixFacilityController::OnModelUpdate(model);
    // Cleared first, so that a model without a lit mesh does not leave the reference on the
    // previous one. Inactive children are searched because CheckDisplayLight may have hidden the
    // mesh, and the last match wins.
    lighting = nullptr;
    for (const auto& renderer : model.GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        if (renderer->material && renderer->material->name.find("_light") != std::string::npos)
            lighting = &renderer->Object();
    CheckDisplayLight();
}

void PellixScreeningRoomLightingController::ManualUpdate() {
    PellixFacilityController::ManualUpdate();
    if (Level == 0) return;
    checkTime += Time::Delta();
    // Shows start on the hour, and the screen should not lag behind them.
    if (checkTime >= kCheckInterval || SaveRecord().GameMinute == 0) CheckDisplayLight();
}

void PellixScreeningRoomLightingController::CheckDisplayLight() {
    // Restarts the wait whatever caused the check. During minute 0 the check runs on every update.
    checkTime = 0;
    const PellixScreeningRoomInfo* room = PellixScreeningRoomsManager::Current->FindRoom(District->MainBodyController);
    // No room counts as no movie, which turns the light off.
    const int movieId = room ? room->LastMovieId : 0;
    if (!lighting) return;
    lighting->SetActive(movieId > 0);
    // Each movie plays one of the screen's reels, so the picture changes with the show.
    if (const auto reel = lighting->GetComponentInChildren<PellixFlipBook>(); reel && movieId > 0)
        reel->PlayReel(movieId);
}

}  // namespace Pellix
