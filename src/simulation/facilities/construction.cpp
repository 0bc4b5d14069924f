/*
 * Runs what is seen of a construction: the level-0 plot with its flag or its workers, and the
 * particle bursts. A plot does nothing in its updates until Init has given it a main body. A burst
 * starts in PlayAt and is switched off by its own OnUpdate, so callers need not stop it.
 */
#include "simulation/facilities/construction.h"

#include "engine/render/particle_system.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/game_level_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixBuildingModelController);
REGISTER_COMPONENT(TimedBuildEffect);
REGISTER_COMPONENT(PellixBuildEffectController);
REGISTER_COMPONENT(PellixBuildMainEffectController);
REGISTER_COMPONENT(PellixCustomCut);

namespace {

constexpr float kFlagCheckInterval = 1;
constexpr float kEffectSeconds = 2;
constexpr int kFewestPuffs = 5, kMostPuffs = 6;

}  // namespace

void PellixBuildingModelController::Init(Ref<PellixFacilityController> mainBody) {
    mainBodyController = mainBody;
    const bool isBuilding = mainBody->District->IsBuilding();
    canUpFlag->SetActive(!isBuilding);
    smallObject->SetActive(isBuilding);
    buildWorker->SetActive(isBuilding);
}

void PellixBuildingModelController::OnUpdate() {
    if (!PellixGameLevelManager::isLevelLoaded || !mainBodyController) return;
    if (mainBodyController->Level != 0 || mainBodyController->District->IsBuilding()) return;
    lastUpdateTime -= Time::Delta();
    if (lastUpdateTime > 0) return;
    lastUpdateTime = kFlagCheckInterval;
    // Passing true leaves the price out, so the flag can show on a plot that the player cannot pay
    // for yet.
    canUpFlag->SetActive(mainBodyController->District->CanBuild(true));
}

void TimedBuildEffect::PlayAt(Vec3 position) {
    // Restarting the clock gives an effect that is replayed while still on its full two seconds.
    showTime = 0;
    Object().SetPosition(position);
    SetActive(true);
    particle->Play();
}

void TimedBuildEffect::OnUpdate() {
    showTime += Time::Delta();
    if (showTime > kEffectSeconds) SetActive(false);
}

void PellixBuildEffectController::Show(Vec3 position, Vec3 size) {
    particle->shapeScale = {size.x, size.z, size.y};
    // The footprint sets the limit, between 5 and 6: 2 by 2 gives 4 and is raised to 5, 3 by 4
    // gives 7 and is cut to 6.
    particle->maxParticles = std::clamp(TruncToInt(size.x + size.z), kFewestPuffs, kMostPuffs);
    PlayAt(position);
}

}  // namespace Pellix
