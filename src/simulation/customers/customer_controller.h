#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "simulation/customers/customer_frame.h"

namespace Engine {
class Spline;
}

namespace CrowdAnimation {
class Character;
}

namespace Pellix {

class PellixCustomersManager;
class PellixCustomerShadowsManager;

// One visitor, who walks from facility to facility, pays, watches a show and leaves. The customers manager steps it.
class PellixCustomerController : public Component {
public:
    // A route type makes a passer-by; otherwise the customer starts at the facility, on the point if one is given.
    void Init(float speed, Ref<GameObject> model, int spawnFacilityId, PellixCustomerRouteType routeType,
              bool isStartUpSpawned, Ref<PellixInteractionPoint> point);
    // Only a customer in play has a step.
    void ManualUpdate();
    // A frame's step of the customer whose frame it is, which queues its shadow. What only counts time on reads and
    // writes the frame alone. Unless it may act, it does not look for something to do: its manager knows when no
    // look can find anything.
    static void Step(CustomerFrame& frame, PellixCustomerShadowsManager& shadows, bool mayAct = true);
    void Reclaim();
    void ResetState();
    // 0 means a quarter of the interaction.
    void PellixCustomerControllerInteractionTimeSpeedUp(float seconds);

    PellixCustomerState State() const { return F().state; }
    // The facility that the customer is at or going to; 0 for none.
    int TargetFacilityId() const;
    Ref<PellixInteractionPoint> HeldPoint() const { return heldPoint; }
    // Seconds spent standing about, or walking, without a break.
    float IdleDuration() const { return F().idleDuration; }
    float WalkDuration() const { return F().walkDuration; }
    // The duration is 0 while the customer is not using anything.
    float InteractiveTimeDuration() const { return F().interactiveDuration; }
    float InteractiveTimeElapsed() const { return F().interactiveElapsed; }
    Ref<GameObject> EmojiUIPosition() const { return emojiUIPosition; }
    Ref<GameObject> InteractionUIPosition() const { return interactionUIPosition; }

    float aiSpeed = 0;
    Ref<GameObject> CustomerModel;

private:
    friend class PellixCustomersManager;
    friend class PellixInteractionPoint;
    static constexpr int kNone = -1;

    // The manager's frame while the customer is in play; its own, kept for its next use, while it is not.
    CustomerFrame& F() const;
    void SetState(PellixCustomerState state);
    // The rest of a step once something is to be done, and what a step that did something must leave right.
    bool TryAny(CustomerFrame& frame);
    static void StepState(CustomerFrame& frame, float delta);
    static void StepIdle(CustomerFrame& frame, float delta);
    void AfterStep();
    // Walking, which may be no more than a step of the walk.
    static void StepWalk(CustomerFrame& frame, float delta);
    static bool IsReachedTarget(const CustomerFrame& frame, float distance);
    // Fetches the object that a walker's step will move, a few customers ahead, so that the crowd's walkers wait for
    // memory together rather than one after another.
    static void Prefetch(const CustomerFrame& frame) {
        if (frame.state == PellixCustomerState::Walk || frame.state == PellixCustomerState::MoveAlongRoute)
            frame.object->Prefetch();
    }
    void Arrive();

    // From facility to facility: customer_queueing.cpp.
    static void CheckNextPositionAvailable(CustomerFrame& frame, float delta);
    void CheckWhereNext();
    void StartDequeue();
    void MoveUpInQueue();
    void CheckNextFacilityAvailable();
    void TakePointAt(Ref<PellixFacilityController> facility);
    void WalkToTargetPoint();
    void ReleasePoint();
    void OnServed();
    bool TryMoveCustomerToHallWhenBuilding();
    void MoveCustomerToHall();

    // Along routes: customer_leaving.cpp.
    bool CanLeave() const;
    void TransToLeaveState(PellixCustomerRouteType routeType);
    void StartRoute(Ref<PellixCustomerRouteController> route);
    static void StepRoute(CustomerFrame& frame, float delta);
    void NextWaypoint();

    // Using a facility: customer_interaction.cpp.
    void TransToInteractiveState();
    static void StepInteraction(CustomerFrame& frame, float delta);
    void StepInteractionPath();
    void OnInteractionDone();
    void ShowInteractiveEffects();
    void StopInteractiveEffects();

    // Seeing a show: customer_audience.cpp.
    bool TryMoveToScreeningRoom();
    static bool MayMoveToScreeningRoom(const PellixFacilityController& facility, PellixCustomerState state);
    static Ref<PellixFacilityController> OfferedSeats(const PellixFacilityController& facility);
    void SeeMovie(Ref<PellixFacilityController> seats);
    static bool MayLeaveScreenRoom(const PellixFacilityController& facility, PellixCustomerState state);
    void LeaveScreenRoom();
    static void CheckDisplayWatchMovieEmoji(CustomerFrame& frame, float delta);
    void DisplayWatchMovieEmoji();
    void HideProps();

    void SetMoveTarget(Vec3 position);
    void AnimCrossFade(std::string_view clip);
    static void AnimCrossFade(CustomerFrame& frame, CommonClip clip);
    float AnimSpeed(std::string_view clip) const;

    PellixCustomersManager* owner = nullptr;
    mutable CustomerFrame parked;
    Ref<CrowdAnimation::Character> GpuMeshAnimator;
    std::string CurAnim;

    std::vector<Ref<GameObject>> interactionEffects;
    Ref<Spline> interactionPath;
    Ref<GameObject> foodModel, glassModel;

    // Where the customer stands in the point's and the manager's lists, so that leaving them takes no search.
    Ref<PellixInteractionPoint> heldPoint;
    int heldSlot = kNone, liveSlot = kNone;

    float animDefaultSpeed = 1, animSpeedWalk = 1.4f, animSpeedIdle = 0.8f, animSpeedSit = 0.8f;
    float animSpeedBasketBall = 0.5f, checkNextFacilityInterval = 3;
    Ref<GameObject> emojiUIPosition, interactionUIPosition, foodPosition, glassPosition;
    FIELDS(animDefaultSpeed, animSpeedWalk, animSpeedIdle, animSpeedSit, animSpeedBasketBall, checkNextFacilityInterval,
           emojiUIPosition, interactionUIPosition, foodPosition, glassPosition);
};

}  // namespace Pellix
