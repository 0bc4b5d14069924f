#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "simulation/customers/customer_route.h"

namespace Engine {
class PathMover;
class Spline;
}  // namespace Engine

namespace CrowdAnimation {
class Character;
}

namespace Pellix {

class PellixFacilityController;

// DeQueue is being served at the head of a queue; QueueOverIdle is served, but with nowhere to go yet.
NAMED_ENUM(PellixCustomerState, Sleep, Idle, Walk, DeQueue, Interactive, MoveAlongRoute, QueueOverIdle);

// One visitor, who walks from facility to facility, pays, watches a show and leaves. The customers manager steps it.
class PellixCustomerController : public Component {
public:
    // A route type makes a passer-by; otherwise the customer starts at the facility, on the point if one is given.
    void Init(float speed, Ref<GameObject> model, int spawnFacilityId, PellixCustomerRouteType routeType,
              bool isStartUpSpawned, Ref<PellixInteractionPoint> point);
    void ManualUpdate();
    void Reclaim();
    void ResetState();
    // 0 means a quarter of the interaction.
    void PellixCustomerControllerInteractionTimeSpeedUp(float seconds);

    PellixCustomerState State() const { return pellixCustomerState; }
    // The facility that the customer is at or going to; 0 for none.
    int TargetFacilityId() const;
    Ref<PellixInteractionPoint> HeldPoint() const { return heldPoint; }
    // Seconds spent standing about, or walking, without a break.
    float IdleDuration() const { return idleDuration; }
    float WalkDuration() const { return walkDuration; }
    Ref<GameObject> EmojiUIPosition() const { return emojiUIPosition; }
    Ref<GameObject> InteractionUIPosition() const { return interactionUIPosition; }

    float aiSpeed = 0;
    Ref<GameObject> CustomerModel;
    // The duration is 0 while the customer is not using anything.
    float InteractiveTimeDuration = 0, InteractiveTimeElapsed = 0;

private:
    friend class PellixCustomersManager;
    friend class PellixInteractionPoint;
    static constexpr int kNone = -1;

    void OnCreate() override;
    void SetState(PellixCustomerState state);
    void StepState(float delta);
    void StepIdle();
    void StepWalk();
    bool IsReachedTarget(float distance) const;
    void Arrive();

    // From facility to facility: customer_queueing.cpp.
    void CheckNextPositionAvailable();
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
    void StepRoute();

    // Using a facility: customer_interaction.cpp.
    void TransToInteractiveState();
    void StepInteraction();
    void OnInteractionDone();
    void ShowInteractiveEffects();
    void StopInteractiveEffects();

    // Seeing a show: customer_audience.cpp.
    bool TryMoveToScreeningRoom();
    bool TrySeeMovie();
    bool TryLeaveScreenRoom();
    void CheckDisplayWatchMovieEmoji();
    void HideProps();

    void SetMoveTarget(Vec3 position);
    void AnimCrossFade(std::string_view clip);
    float AnimSpeed(std::string_view clip) const;

    PellixCustomerState pellixCustomerState = PellixCustomerState::Sleep;
    Ref<PathMover> mover;
    Ref<CrowdAnimation::Character> GpuMeshAnimator;
    std::string CurAnim;
    Ref<PellixFacilityController> targetFacility;
    // Kept after it is released, and never held by someone who was sent to the hall.
    Ref<PellixInteractionPoint> targetPoint;
    Vec3 targetPosition;
    float seeMovieRefreshTimer = 0, idleDuration = 0, walkDuration = 0, checkNextFacilityTimer = 0;

    Ref<PellixCustomerRouteController> routeController;
    int routePointIndex = 0;

    std::vector<Ref<GameObject>> interactionEffects;
    Ref<Spline> interactionPath;
    bool _isQuickPass = false;

    int screeningRoomIndex = kNone;
    float checkEmojiTimer = 0, totalCheckEmojiTimer = 0;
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
