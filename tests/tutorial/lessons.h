#pragma once

#include "engine/ui/ui.h"
#include "playtest/ui_probe.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/cinema_test.h"
#include "simulation/game/game_time_manager.h"
#include "tutorial/guide_manager.h"
#include "tutorial/novice_manager.h"
#include "tutorial/readable.h"

namespace Pellix {

inline PellixNoviceManager& Tutorial() { return *PellixNoviceManager::Instance(); }

// Whether the guide's speech lies where a tip starts on its way up.
inline bool IsSpeechWhereTipsRise() {
    const Ref<GameObject> start = Playtest::FindVisible("Feedback/Tips/content");
    return start && IsUnderGuide(start->GetComponent<RectTransform>()->ScreenRect());
}

// Everything the tutorial held back is the player's again: the clock, the crowd, the touches and the camera.
inline void ExpectFreePlay(Playtest::Session& game) {
    EXPECT_FALSE(PellixNoviceManager::IsGuidePlaying());
    EXPECT_FALSE(PellixGameTimeManager::Pause);
    EXPECT_TRUE(PellixEntranceController::CanSpawn);
    EXPECT_TRUE(PellixGuideManager::Instance()->PassEventEnable);
    game.Wait(2);
    const Vec3 before = PellixCameraController::Instance()->OrthoCamera().FinalOffset();
    game.Drag({360, 700}, {260, 600}, 0.3);
    EXPECT_GT(glm::distance(before, PellixCameraController::Instance()->OrthoCamera().FinalOffset()), 1);
}

// The lessons that come after the start lesson, in a cinema past it.
class Lessons : public CinemaTest {
protected:
    using CinemaTest::CinemaTest;
    void MakeSecondRoomDue() {
        for (const auto& [id, facility] : Cinema().FacilityControllers)
            if (!facility->IsMainBody && facility->District->IsOperating()) facility->District->UpdateFacility(id, 2);
        game.Run("set /GameLevelRecord/1/cash 5000\nset /NoviceStates/ScreeningRoomPhase false");
    }
    void CloseARefitPage() { game.Run("tap district:1004\ntap FacilityRefitPage/band/closeBtn"); }
};

}  // namespace Pellix
