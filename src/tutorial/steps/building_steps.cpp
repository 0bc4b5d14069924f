// The steps that point at districts, gold-coin buildings and stars, or add sparkle to them.
#include "data/config/table_manager.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui.h"
#include "framework/audio/audio_manager.h"
#include "presentation/overlays/star_item.h"
#include "presentation/overlays/world_ui.h"
#include "simulation/buildings/gold_coin_building_controller.h"
#include "simulation/buildings/gold_coin_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/construction.h"
#include "simulation/game/current.h"
#include "tutorial/steps/step_base.h"
#include "tutorial/steps/world_lookups.h"

namespace Pellix {
namespace {

Ref<PellixStarItem> AddStar(int facilityId, const GameObject& anchor) {
    CinemaRecord().SetStarSpawnCount(facilityId, CinemaRecord().GetStarSpawnCount(facilityId) + 1);
    return PellixWorldUI::Instance()->ShowStar(facilityId, anchor.Position());
}

}  // namespace

// A step whose tap does not go through the mask: the step itself does what the tap would have done.
class StandInTapStep : public PellixNoviceStepBase {
public:
    void PostExecute() final {
        OnTap();
        Mask().PassEventEnable = true;
        End();
    }

protected:
    virtual void OnTap() = 0;

    void AwaitTap() const {
        Mask().PassEventEnable = false;
        CutHole();
    }
};

// Opens a district's page. A plot is pointed at by its flag, anything else by the step's own rectangle.
class PellixNoviceStepDistrict : public StandInTapStep {
    static constexpr float kLift = 30;

    void Begin() override {
        if (const Ref<PellixDistrictController> district = District()) {
            Mask().PointAt(&district->Object());
            if (auto plot =
                    district->MainBodyController->Object().GetComponentInChildren<PellixBuildingModelController>())
                PlaceOver(plot->canUpFlag->Position(), kLift);
        }
        AwaitTap();
    }

    void OnTap() override {
        if (const Ref<PellixDistrictController> district = District()) district->OpenRefitPage(true);
    }

    Ref<PellixDistrictController> District() const {
        const auto* found = PellixDistrictsManager::Current->DistrictControllers.Find(districtId);
        return found ? *found : nullptr;
    }

    int districtId = 0;
    FIELDS(districtId);
};
REGISTER_COMPONENT(PellixNoviceStepDistrict);

// Brings the camera to a gold-coin building.
class PellixNoviceStepGoldCoinBuilding : public StandInTapStep {
    void Begin() override { AwaitTap(); }
    void OnTap() override {
        if (goldCoinBuildingID > 0) PellixGoldCoinManager::Instance()->FocusCameraTo(goldCoinBuildingID);
    }

    int goldCoinBuildingID = 0;
    FIELDS(goldCoinBuildingID);
};
REGISTER_COMPONENT(PellixNoviceStepGoldCoinBuilding);

// Gives a facility a star, and has the player collect it.
class PellixNoviceStepClickStar : public StandInTapStep {
    static constexpr float kLeadIn = 0.5f;

    void Begin() override {
        Mask().BlockAll();
        star = AddStar(facilityId, *FindFacility(facilityId)->StarUIPosition());
        StartRoutine(Point());
    }

    Routine Point() {
        co_await Seconds(kLeadIn);
        Mask().PointAt(&star->Object());
        // Every frame, for what comes and goes around it over the city, such as a speed-up.
        while (star->IsActiveInHierarchy()) {
            PlaceOver(star->Position());
            AwaitTap();
            co_await NextFrame();
        }
        PostExecute();
    }

    void OnTap() override { star->OnStarClick(); }

    int facilityId = 0;
    FIELDS(facilityId);
    Ref<PellixStarItem> star;
};
REGISTER_COMPONENT(PellixNoviceStepClickStar);

// Leaves a star for the player to find.
class PellixNoviceStepSpawnStars : public PellixNoviceStepBase {
    void Begin() override {
        if (const auto facility = FindFacility(facilityId)) AddStar(facilityId, *facility->WorldUIPosition());
        End();
    }

    int facilityId = 0;
    FIELDS(facilityId);
};
REGISTER_COMPONENT(PellixNoviceStepSpawnStars);

// Puts a coin into the first gold-coin building, and has the player collect it.
class PellixNoviceStepGoldCoin : public PellixNoviceStepBase {
    static constexpr float kLeadIn = 2, kLift = 110;

    void Begin() override {
        Mask().BlockAll();
        SaveRecord()
            .GetGoldCoinBuildingRecordData(TableManager::TbGoldCoinBuilding().DataList().front().Id)
            .AddGoldCoin(1);
        StartRoutine(Point());
    }

    Routine Point() {
        co_await RealSeconds(kLeadIn);
        Ref<PellixGoldCoinBuildingController> building;
        while (!(building = PellixGoldCoinManager::Instance()->GetGoldCoinBuilding(goldCoinBuildingID)))
            co_await NextFrame();
        const Ref<Button> coin = building->Object().GetComponentInChildren<Button>(Inactive::Include);
        PlaceOver(coin->Position(), kLift);
        Mask().PointAt(&coin->Object());
        CutHole();
    }

    int goldCoinBuildingID = 0;
    FIELDS(goldCoinBuildingID);
};
REGISTER_COMPONENT(PellixNoviceStepGoldCoin);

// Shows an effect for a while.
class PellixNoviceStepPlayEffect : public PellixNoviceStepBase {
    void Begin() override {
        Mask().BlockAll();
        if (voiceClip) AudioManager::PlaySound(voiceClip);
        go = effectPrefab.Instantiate();
        go->SetPosition(trans ? trans->Position() : pos);
        StartRoutine(EndLater());
    }

    Routine EndLater() {
        co_await RealSeconds(duration);
        End();
    }

    void OnDisable() override {
        if (go) go->Destroy();
    }

    Template effectPrefab;
    Vec3 pos;
    OptionalRef<GameObject> trans;
    float duration = 1;
    AudioClip voiceClip;
    FIELDS(effectPrefab, pos, trans, duration, voiceClip);
    Ref<GameObject> go;
};
REGISTER_COMPONENT(PellixNoviceStepPlayEffect);

}  // namespace Pellix
