/*
 * Blocks the screen, moves the city camera in one of three ways and ends the step when that is
 * over. A direct set ends it within Begin, and a focus through the camera's completion event. A
 * follow is a routine that watches the first bus, the first car or a customer, which the
 * simulation fills in and clears, and then releases the camera before ending.
 */
#include "data/settings/audio_config.h"
#include "engine/scene/registry.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/build_config.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/vehicles/vehicle_controller.h"
#include "simulation/vehicles/vehicles_manager.h"
#include "tutorial/steps/step_base.h"
#include "tutorial/steps/world_lookups.h"

namespace Pellix {
namespace {

constexpr Vec3 kAheadOfBus{-45, 0, 0};
constexpr float kPickUpDistance = 1;

PellixCameraController& CityCamera() { return *PellixCameraController::Instance(); }

}  // namespace

NAMED_ENUM(GuideCameraType, Follow, Focus, DirectSet);

// Moves the camera to a place, or has it follow a vehicle or a customer for a while.
class PellixNoviceStepCamera : public PellixNoviceStepBase {
    void Begin() override {
        Mask().BlockAll();
        // Without isChangeDisableInput the camera's input stays as an earlier step left it. What
        // is set here outlasts this step, so a later one has to set it back.
        if (isChangeDisableInput) CityCamera().SetInputDisable(isDisableInput);
        switch (guideCameraType) {
            case GuideCameraType::Follow: StartRoutine(Follow()); return;
            case GuideCameraType::Focus: return Focus();
            case GuideCameraType::DirectSet: CityCamera().DirectSet(offset, size); return End();
        }
    }

    void Focus() {
        // A zero offset or size counts as not set: an offset of (0, 0, 0) with size 5 ends the
        // step without moving the camera. A refused focus ends it too, as there is then no
        // completion to wait for.
        if (offset == Vec3() || size == 0 || !CityCamera().FocusOnPosition(offset, size, focusTime, focusEase))
            return End();
        PellixOrthoCamera::OnFocusComplete().Add(this, &PellixNoviceStepCamera::OnFocusComplete);
    }

    void OnFocusComplete() {
        PellixOrthoCamera::OnFocusComplete().Clear();
        // The focus may complete after the step has been switched off; ending it then would
        // advance the tutorial a second time.
        if (IsActiveInHierarchy()) End();
    }

    Routine Follow() {
        switch (guideFollowType) {
            case GuideFollowType::FirstBus:
                co_await FollowVehicle(&PellixVehiclesManager::FirstBus, kAheadOfBus);
                break;
            case GuideFollowType::FirstCar: co_await FollowVehicle(&PellixVehiclesManager::FirstCar, offset); break;
            case GuideFollowType::FirstPassenger: co_await FollowFirstPassenger(); break;
            case GuideFollowType::FoodCounter: co_await FollowFoodCustomer(); break;
        }
        CityCamera().StopFollow();
        End();
    }

    // The camera goes ahead, and rides along once the vehicle passes. The reference is cleared after the first
    // passenger is out, which ends the step even if a long frame made the camera miss the vehicle.
    Routine FollowVehicle(const Ref<PellixVehicleController>* first, Vec3 ahead) {
        const auto hasUnloaded = [first] { return !*first && FirstCustomer(); };
        // The vehicle is read through the pointer each time, so one that arrives later is seen. If
        // it has already come and unloaded, there is nothing left to follow and the step moves on.
        co_await Until([=] { return *first || hasUnloaded(); });
        if (!*first) co_return;
        AudioManager::PlaySound(AudioConfig::Instance()->BusWhistle);
        CityCamera().FocusOnPosition((*first)->Position() + ahead, size, focusTime, focusEase);
        co_await Until([first] {
            // The range is 2 units across, so a vehicle that covers more than that in one frame
            // can jump it. The test for an empty reference comes first, because the vehicle may be
            // cleared during this wait.
            return !*first ||
                   glm::distance((*first)->Position(), CityCamera().OrthoCamera().FinalOffset()) < kPickUpDistance;
        });
        if (*first) CityCamera().Follow(&(*first)->Object());
        co_await Until(hasUnloaded);
    }

    Routine FollowFirstPassenger() {
        co_await Until([] { return static_cast<bool>(FirstCustomer()); });
        CityCamera().Follow(&FirstCustomer()->Object());
        co_await NextFrame();
        // The state is first read a frame after the follow begins. A customer who is gone also
        // ends the wait, and that is tested before the state is read.
        co_await Until([this] { return IsGone(FirstCustomer()) || FirstCustomer()->State() == pellixCustomerState; });
    }

    Routine FollowFoodCustomer() {
        co_await Until([] { return static_cast<bool>(HeadOfQueue(kFoodCounterId)); });
        // Held from here on, so the camera stays with this customer when the queue moves up. The
        // follow ends once they head for another facility or are gone.
        const Ref<PellixCustomerController> customer = HeadOfQueue(kFoodCounterId);
        MLog::Log("Novice", customer->Name());
        CityCamera().Follow(&customer->Object());
        co_await Until([customer] { return IsGone(customer) || customer->TargetFacilityId() != kFoodCounterId; });
    }

    GuideCameraType guideCameraType = GuideCameraType::Follow;
    // The point to show for Focus and DirectSet, but for FirstCar a shift from the car: a car at x
    // = 100 with an offset of -20 puts the camera at 80. FirstBus uses kAheadOfBus instead.
    Vec3 offset;
    float size = 0, focusTime = 0;
    Easing focusEase = Easing::Unset;
    GuideFollowType guideFollowType = GuideFollowType::FirstBus;
    bool isChangeDisableInput = false, isDisableInput = false;
    // What the first passenger is followed until.
    PellixCustomerState pellixCustomerState = PellixCustomerState::Idle;
    FIELDS(guideCameraType, offset, size, focusTime, focusEase, guideFollowType, isChangeDisableInput, isDisableInput,
           pellixCustomerState);
};
REGISTER_COMPONENT(PellixNoviceStepCamera);

}  // namespace Pellix
