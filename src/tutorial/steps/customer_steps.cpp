// The steps that bring customers, show how they feel and wait on them.
#include "engine/scene/registry.h"
#include "engine/tasks/task.h"
#include "engine/ui/ui.h"
#include "presentation/camera/camera_controller.h"
#include "presentation/overlays/count_down_items.h"
#include "presentation/overlays/world_ui.h"
#include "simulation/game/current.h"
#include "tutorial/steps/step_base.h"
#include "tutorial/steps/world_lookups.h"

namespace Pellix {

// Waits for the top of the hour, when the shows begin.
class PellixNoviceStepBoarding : public PellixNoviceStepBase {
    void Begin() override { Mask().BlockAll(); }
    // Compares only the minute: a step that begins while it is already 0 ends on its first update,
    // and one that begins at minute 1 waits for the next hour.
    void OnUpdate() override {
        if (SaveRecord().GameMinute == 0) End();
    }
};
REGISTER_COMPONENT(PellixNoviceStepBoarding);

// Ends with its first customer; the others keep coming during the next steps.
class PellixNoviceStepSpawnPassenger : public PellixNoviceStepBase {
    static constexpr float kInterval = 0.9f;

    void Begin() override {
        Mask().BlockAll();
        // A Task and not a Routine, since End switches off the step's object and its routines with
        // it, while the spawning has to go on. Without the facility nobody is spawned and the step
        // still ends.
        if (const Ref<PellixFacilityController> facility = FindFacility(facilityId)) SpawnAt(facility->GetPoint());
        End();
    }

    Task<> SpawnAt(Ref<PellixInteractionPoint> point) {
        // With a count of 3, customers come at 0, 0.9 and 1.8 seconds, and only the one at 0 is
        // marked as the guide's. The fields are read after the step has ended, so the step must
        // outlive the loop. The loop stops early if the point goes away.
        for (int i = 0; i < count && point; ++i) {
            PellixCustomersManager::Instance()->Spawn({.position = point->Position(),
                                                       .forward = point->Forward(),
                                                       .facilityId = facilityId,
                                                       .isStartUpSpawned = true,
                                                       .isFromGuide = i == 0});
            co_await Seconds(kInterval);
        }
    }

    int facilityId = 0, count = 0;
    FIELDS(facilityId, count);
};
REGISTER_COMPONENT(PellixNoviceStepSpawnPassenger);

NAMED_ENUM(NoviceStepEmojiType, Chair, Happy, FirstSecondOutBus);

// Shows how a customer feels. The mask stays hidden, so the step's own object must catch the taps.
class PellixNoviceStepShowEmoji : public PellixNoviceStepBase {
    void Begin() override { StartRoutine(Run()); }

    Routine Run() {
        PellixWorldUI& overlays = *PellixWorldUI::Instance();
        // Both emojis last for nextStepTime, the same length as the wait below; EmojiShowTime and
        // EmojiDelayTime play no part here.
        if (noviceStepEmojiType == NoviceStepEmojiType::FirstSecondOutBus) {
            for (const auto& customer : {FirstCustomer(), PellixCustomersManager::Instance()->secondPellixCustomer})
                if (!IsGone(customer)) overlays.ShowEmojiHappy(customer, nextStepTime);
        } else {
            const bool wantsChair = noviceStepEmojiType == NoviceStepEmojiType::Chair;
            // Chosen before the delay, so a camera that turns to someone else meanwhile does not
            // change who shows the emoji. If the customer leaves during the delay, none is shown,
            // but the step still waits out nextStepTime.
            const Ref<PellixCustomerController> customer = wantsChair ? FirstCustomer() : FollowedCustomer();
            co_await Seconds(EmojiDelayTime / 1000);
            if (!IsGone(customer))
                wantsChair ? overlays.ShowEmojiChair(customer, EmojiShowTime)
                           : overlays.ShowEmojiHappy(customer, EmojiShowTime);
        }
        co_await RealSeconds(nextStepTime);
        End();
    }

    static Ref<PellixCustomerController> FollowedCustomer() {
        const Ref<GameObject> followed = PellixCameraController::Instance()->FollowTarget;
        return followed ? followed->GetComponent<PellixCustomerController>() : nullptr;
    }

    NoviceStepEmojiType noviceStepEmojiType = NoviceStepEmojiType::Chair;
    float nextStepTime = 0, EmojiShowTime = 0;
    float EmojiDelayTime = 0;  // Milliseconds.
    FIELDS(noviceStepEmojiType, nextStepTime, EmojiShowTime, EmojiDelayTime);
};
REGISTER_COMPONENT(PellixNoviceStepShowEmoji);

// Points at a counter's gauge until its customer has been served; each tap hurries that along.
class PellixNoviceStepQueueCountDown : public PellixNoviceStepBase {
public:
    // Called for a tap and by Point when the wait is over. While queue time is left, it only
    // speeds the queue up and the step goes on. Before a gauge is found, and after the step is
    // done, the empty gauge makes it do nothing.
    void PostExecute() override {
        if (!gauge) return;
        if (gauge->Facility() && gauge->Facility()->QueueTimeDuration > 0) return gauge->OnSpeedUpClick();
        // Cleared before End, so a further call cannot end the step twice. The mask is restored
        // before End as well, because End already starts the next step, which may set the mask its
        // own way.
        gauge = {};
        Mask().PassEventEnable = true;
        End();
    }

private:
    static constexpr float kLeadIn = 0.5f, kCheckInterval = 1;

    void Begin() override {
        Mask().BlockAll();
        StartRoutine(Point());
    }

    Routine Point() {
        co_await Seconds(kLeadIn);
        // From here the mask keeps the taps to itself, and PostExecute clicks the gauge in their
        // place.
        Mask().PassEventEnable = false;
        co_await (uiTargetType == GuideFollowType::FoodCounter ? FindFoodCounterGauge() : FindFirstCustomersGauge());
        // The camera may still be gliding.
        while (gauge->Facility() && gauge->Facility()->QueueTimeDuration > 0) {
            PlaceOver(gauge->Position());
            Mask().PointAt(&gauge->Object());
            CutHole();
            co_await NextFrame();
        }
        PostExecute();
    }

    Routine FindFoodCounterGauge() {
        while (!HeadOfQueue(kFoodCounterId) || !GaugeOf(kFoodCounterId)) co_await Seconds(kCheckInterval);
        // Nothing is awaited between the loop's last check and these reads, so the gauge and the
        // head of the queue are still the ones it found.
        gauge = GaugeOf(kFoodCounterId);
        // FollowedCustomer reads this same target, so an emoji step of type Happy that comes next
        // can show this customer's mood.
        PellixCameraController::Instance()->FollowTarget = &HeadOfQueue(kFoodCounterId)->Object();
    }

    Routine FindFirstCustomersGauge() {
        // The assignment is part of the test: the wait ends once the first customer exists and the
        // facility they are heading for has a gauge. The target is read anew each time, so a
        // change of facility is picked up.
        co_await Until([this] { return FirstCustomer() && (gauge = GaugeOf(FirstCustomer()->TargetFacilityId())); });
    }

    static Ref<PellixQueueCountDownItem> GaugeOf(int facilityId) {
        const Ref<PellixFacilityController> facility = FindFacility(facilityId);
        return facility ? facility->QueueCountDownItem : nullptr;
    }

    // Only FoodCounter is told apart; every other value means the first customer's gauge.
    GuideFollowType uiTargetType = GuideFollowType::FirstPassenger;
    FIELDS(uiTargetType);
    Ref<PellixQueueCountDownItem> gauge;
};
REGISTER_COMPONENT(PellixNoviceStepQueueCountDown);

}  // namespace Pellix
