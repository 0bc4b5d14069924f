#include "simulation/customers/customer_controller.h"

#include "engine/navigation/path_mover.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "presentation/crowd/character.h"
#include "presentation/crowd/customer_shadows_manager.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"

namespace Pellix {

REGISTER_COMPONENT(PellixCustomerController);

namespace {

using enum PellixCustomerState;
using PointKind = PellixInteractionPointType;

constexpr std::string_view kAnimIdle = "Idle", kAnimWalk = "Walk";
constexpr std::string_view kAnimWatchMovieIdle = "WatchMovieIdle", kAnimWatchMovieWalk = "WatchMovieWalk";

constexpr float kSettleInSeconds = 1;
constexpr float kStuckSeconds = 300;
constexpr float kStandingSpeed = 0.1f;
// From this near, a walker already looks for a better place than the one it is heading for.
constexpr float kAreaLookAhead = 12, kQueueLookAhead = 5, kScreeningRoomLookAhead = 20;

float LookAheadDistance(const PellixInteractionPoint& point) {
    if (point.Facility->Type() == FacilityType::ScreeningRoomMainBody) return kScreeningRoomLookAhead;
    if (point.PointType == PointKind::Area) return kAreaLookAhead;
    return point.NextPoint ? kQueueLookAhead : -1;
}

}  // namespace

void PellixCustomerController::OnCreate() { mover = Object().GetOrAddComponent<PathMover>(); }

void PellixCustomerController::Init(float speed, Ref<GameObject> model, int spawnFacilityId,
                                    PellixCustomerRouteType routeType, bool isStartUpSpawned,
                                    Ref<PellixInteractionPoint> point) {
    ResetState();
    CustomerModel = model;
    GpuMeshAnimator = model->GetComponentInChildren<CrowdAnimation::Character>();
    GpuMeshAnimator->ResetAnimState();
    CurAnim = {};
    mover->speed = aiSpeed = speed;

    if (routeType != PellixCustomerRouteType::None) return TransToLeaveState(routeType);
    const auto* facility = PellixDistrictsManager::Current->FacilityControllers.Find(spawnFacilityId);
    if (!facility) return;
    targetPoint = point ? point : (*facility)->GetPoint();
    // Without a place it stays asleep, and is taken back at its first step.
    if (!targetPoint) return;
    targetFacility = *facility;
    targetPoint->Hold(this);
    targetPosition = Position();
    if (isStartUpSpawned && targetPoint->PointType == PointKind::Fixed)
        TransToInteractiveState();
    else
        SetState(Idle);
}

void PellixCustomerController::ResetState() {
    mover->Stop();
    if (heldPoint) heldPoint->Release(this);
    SetState(Sleep);
    StopInteractiveEffects();
    HideProps();
    targetFacility = nullptr;
    targetPoint = nullptr;
    routeController = nullptr;
    screeningRoomIndex = kNone;
    InteractiveTimeDuration = InteractiveTimeElapsed = 0;
    checkNextFacilityTimer = idleDuration = walkDuration = 0;
}

void PellixCustomerController::Reclaim() {
    ResetState();
    PellixCustomersManager::Instance()->Reclaim(*this);
}

int PellixCustomerController::TargetFacilityId() const { return targetFacility ? targetFacility->FacilityId : 0; }

void PellixCustomerController::SetState(PellixCustomerState state) {
    if (heldPoint && heldPoint->Facility)
        heldPoint->Facility->idleCustomerCount += (state == Idle) - (pellixCustomerState == Idle);
    pellixCustomerState = state;
}

void PellixCustomerController::ManualUpdate() {
    if (pellixCustomerState == Sleep) return Reclaim();
    const float delta = Time::Delta();
    GpuMeshAnimator->ManualUpdate(delta);
    PellixCustomerShadowsManager::Instance()->Show(Position());

    // The timer is never set back: a line-up only works if everyone in the hall asks on every frame.
    seeMovieRefreshTimer += delta;
    if (targetPoint && seeMovieRefreshTimer > kSettleInSeconds &&
        (TryMoveCustomerToHallWhenBuilding() || TryMoveToScreeningRoom() || TrySeeMovie() || TryLeaveScreenRoom()))
        return;

    StepState(delta);
    if (walkDuration > kStuckSeconds) Reclaim();
}

void PellixCustomerController::StepState(float delta) {
    switch (pellixCustomerState) {
        case Idle:
        case QueueOverIdle:
            idleDuration += delta;
            walkDuration = 0;
            return StepIdle();
        case Walk:
            idleDuration = 0;
            walkDuration += delta;
            return StepWalk();
        case Interactive: idleDuration = walkDuration = 0; return StepInteraction();
        case MoveAlongRoute:
            idleDuration = 0;
            walkDuration += delta;
            return StepRoute();
        case DeQueue:
        case Sleep: return;
    }
}

void PellixCustomerController::StepIdle() {
    AnimCrossFade(foodModel ? kAnimWatchMovieIdle : kAnimIdle);
    CheckNextPositionAvailable();
}

void PellixCustomerController::StepWalk() {
    // So that the first look for the next facility comes straight after arriving.
    checkNextFacilityTimer = 0;
    const float distance = glm::distance(Position(), targetPosition);
    if (IsReachedTarget(distance)) return Arrive();
    mover->Step(Time::Delta());
    if (distance <= LookAheadDistance(*targetPoint)) CheckNextPositionAvailable();
}

bool PellixCustomerController::IsReachedTarget(float distance) const {
    return mover->ReachedDestination() ||
           (distance <= targetPoint->EndReachedDistance && glm::length(mover->Velocity()) <= kStandingSpeed);
}

void PellixCustomerController::Arrive() {
    mover->Stop();
    Object().SetForward(targetPoint->Forward());
    if (targetPoint->PointType != PointKind::Fixed) return SetState(Idle);
    // Seats and machines lie inside their own cut, where no path leads.
    Object().SetPosition(targetPosition);
    TransToInteractiveState();
}

void PellixCustomerController::SetMoveTarget(Vec3 position) {
    targetPosition = position;
    mover->SetDestination(position);
    AnimCrossFade(foodModel ? kAnimWatchMovieWalk : kAnimWalk);
}

void PellixCustomerController::AnimCrossFade(std::string_view clip) {
    if (clip == CurAnim) return;
    CurAnim = clip;
    GpuMeshAnimator->PlayAnim(clip, std::nullopt, AnimSpeed(clip), false);
}

float PellixCustomerController::AnimSpeed(std::string_view clip) const {
    if (clip == kAnimWalk || clip == kAnimWatchMovieWalk) return animSpeedWalk + (mover->speed - aiSpeed) * 0.5f;
    if (clip == kAnimIdle) return animSpeedIdle;
    if (clip == "Sit") return animSpeedSit;
    return clip == "BasketBall" ? animSpeedBasketBall : animDefaultSpeed;
}

}  // namespace Pellix
