#include "simulation/customers/customer_controller.h"

#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "presentation/crowd/character.h"
#include "presentation/crowd/customer_shadows_manager.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/districts/district_controller.h"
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
static_assert(kScreeningRoomLookAhead >= kAreaLookAhead && kScreeningRoomLookAhead >= kQueueLookAhead);

CommonClip ClipOf(std::string_view clip) {
    if (clip == kAnimIdle) return CommonClip::Idle;
    if (clip == kAnimWalk) return CommonClip::Walk;
    if (clip == kAnimWatchMovieIdle) return CommonClip::WatchMovieIdle;
    return clip == kAnimWatchMovieWalk ? CommonClip::WatchMovieWalk : CommonClip::Other;
}

float LookAheadDistance(const PellixInteractionPoint& point) {
    if (point.Facility->Type() == FacilityType::ScreeningRoomMainBody) return kScreeningRoomLookAhead;
    if (point.PointType == PointKind::Area) return kAreaLookAhead;
    return point.NextPoint ? kQueueLookAhead : -1;
}

}  // namespace

CustomerFrame& PellixCustomerController::F() const { return liveSlot == kNone ? parked : owner->FrameAt(liveSlot); }

void PellixCustomerController::Init(float speed, Ref<GameObject> model, int spawnFacilityId,
                                    PellixCustomerRouteType routeType, bool isStartUpSpawned,
                                    Ref<PellixInteractionPoint> point) {
    ResetState();
    CustomerModel = model;
    GpuMeshAnimator = model->GetComponentInChildren<CrowdAnimation::Character>();
    F().character = GpuMeshAnimator.Get();
    GpuMeshAnimator->ResetAnimState(F().clock);
    F().poseChanged = true;
    CurAnim = {};
    F().clip = CommonClip::None;
    F().speed = aiSpeed = speed;

    if (routeType != PellixCustomerRouteType::None) return TransToLeaveState(routeType);
    const auto* facility = PellixDistrictsManager::Current->FacilityControllers.Find(spawnFacilityId);
    if (!facility) return;
    F().point = point ? point : (*facility)->GetPoint();
    // Without a place it stays asleep, and is taken back at its first step.
    if (!F().point) return;
    F().facility = *facility;
    F().point->Hold(this);
    F().targetPosition = Position();
    if (isStartUpSpawned && F().point->PointType == PointKind::Fixed)
        TransToInteractiveState();
    else
        SetState(Idle);
}

void PellixCustomerController::ResetState() {
    F().walk.Stop();
    if (heldPoint) heldPoint->Release(this);
    SetState(Sleep);
    StopInteractiveEffects();
    HideProps();
    F().facility = nullptr;
    F().point = nullptr;
    F().route = nullptr;
    F().screeningRoomIndex = kNone;
    F().interactiveDuration = F().interactiveElapsed = 0;
    F().checkNextFacilityTimer = F().idleDuration = F().walkDuration = 0;
}

void PellixCustomerController::Reclaim() {
    ResetState();
    PellixCustomersManager::Instance()->Reclaim(*this);
}

int PellixCustomerController::TargetFacilityId() const { return F().facility ? F().facility->FacilityId : 0; }

void PellixCustomerController::SetState(PellixCustomerState state) {
    if (heldPoint && heldPoint->Facility)
        heldPoint->Facility->idleCustomerCount += (state == Idle) - (F().state == Idle);
    F().state = state;
}

// Until something is to be done, the step reads and writes the frame, and what the customers around share: the
// facility, its district, the rooms. The customer itself is reached only to act, and a step that acted may have moved
// it, or taken it out of play, so it is left to the customer to finish.
void PellixCustomerController::ManualUpdate() {
    if (liveSlot != kNone) Step(F(), *owner->shadows);
}

void PellixCustomerController::Step(CustomerFrame& frame, PellixCustomerShadowsManager& shadows, bool mayAct) {
    PellixCustomerController& customer = *frame.customer;
    if (frame.state == Sleep) return customer.Reclaim();
    const float delta = Time::Delta();
    frame.poseChanged |= CrowdAnimation::Character::Advance(frame.clock, delta);
    shadows.Show(frame.position);

    // The timer is never set back: a line-up only works if everyone in the hall asks on every frame.
    frame.seeMovieRefreshTimer += delta;
    if (mayAct && frame.point && frame.seeMovieRefreshTimer > kSettleInSeconds && customer.TryAny(frame))
        return customer.AfterStep();

    // Only a walk moves the customer, or lasts long enough to give up; standing, sitting and queueing keep it put.
    // A walker that left is a gap by now.
    const bool walks = frame.state == Walk || frame.state == MoveAlongRoute;
    StepState(frame, delta);
    if (!walks || !frame.customer) return;
    if (frame.walkDuration > kStuckSeconds) return frame.customer->Reclaim();
    frame.position = frame.object->Position();
}

void PellixCustomerController::AfterStep() {
    if (liveSlot == kNone) return;
    if (F().walkDuration > kStuckSeconds) return Reclaim();
    F().position = Position();
}

void PellixCustomerController::StepState(CustomerFrame& frame, float delta) {
    switch (frame.state) {
        case Idle:
        case QueueOverIdle:
            frame.idleDuration += delta;
            frame.walkDuration = 0;
            return StepIdle(frame, delta);
        case Walk:
            frame.idleDuration = 0;
            frame.walkDuration += delta;
            return StepWalk(frame, delta);
        case Interactive: frame.idleDuration = frame.walkDuration = 0; return StepInteraction(frame, delta);
        case MoveAlongRoute:
            frame.idleDuration = 0;
            frame.walkDuration += delta;
            return StepRoute(frame, delta);
        case DeQueue:
        case Sleep: return;
    }
}

void PellixCustomerController::StepIdle(CustomerFrame& frame, float delta) {
    AnimCrossFade(frame, frame.carriesFood ? CommonClip::WatchMovieIdle : CommonClip::Idle);
    CheckNextPositionAvailable(frame, delta);
}

void PellixCustomerController::StepWalk(CustomerFrame& frame, float delta) {
    // So that the first look for the next facility comes straight after arriving.
    frame.checkNextFacilityTimer = 0;
    const float distance = glm::distance(frame.object->Position(), frame.targetPosition);
    if (IsReachedTarget(frame, distance)) return frame.customer->Arrive();
    frame.walk.Step(*frame.object, frame.speed, delta);
    // Further than the furthest look-ahead, the walker need not read its point.
    if (distance <= kScreeningRoomLookAhead && distance <= LookAheadDistance(*frame.point))
        CheckNextPositionAvailable(frame, delta);
}

// The point is read last: a walker under way reads nothing but its frame.
bool PellixCustomerController::IsReachedTarget(const CustomerFrame& frame, float distance) {
    return frame.walk.ReachedDestination() ||
           (glm::length(frame.walk.Velocity()) <= kStandingSpeed && distance <= frame.point->EndReachedDistance);
}

void PellixCustomerController::Arrive() {
    F().walk.Stop();
    Object().SetForward(F().point->Forward());
    if (F().point->PointType != PointKind::Fixed) return SetState(Idle);
    // Seats and machines lie inside their own cut, where no path leads.
    Object().SetPosition(F().targetPosition);
    TransToInteractiveState();
}

void PellixCustomerController::SetMoveTarget(Vec3 position) {
    F().targetPosition = position;
    F().walk.SetDestination(position);
    AnimCrossFade(foodModel ? kAnimWatchMovieWalk : kAnimWalk);
}

void PellixCustomerController::AnimCrossFade(std::string_view clip) {
    if (clip == CurAnim) return;
    CurAnim = clip;
    CustomerFrame& frame = F();
    frame.clip = ClipOf(clip);
    GpuMeshAnimator->PlayAnim(frame.clock, clip, std::nullopt, AnimSpeed(clip), false);
    frame.poseChanged = true;
}

void PellixCustomerController::AnimCrossFade(CustomerFrame& frame, CommonClip clip) {
    if (clip == frame.clip) return;
    frame.customer->AnimCrossFade(clip == CommonClip::Idle             ? kAnimIdle
                                  : clip == CommonClip::Walk           ? kAnimWalk
                                  : clip == CommonClip::WatchMovieIdle ? kAnimWatchMovieIdle
                                                                       : kAnimWatchMovieWalk);
}

float PellixCustomerController::AnimSpeed(std::string_view clip) const {
    if (clip == kAnimWalk || clip == kAnimWatchMovieWalk) return animSpeedWalk + (F().speed - aiSpeed) * 0.5f;
    if (clip == kAnimIdle) return animSpeedIdle;
    if (clip == "Sit") return animSpeedSit;
    return clip == "BasketBall" ? animSpeedBasketBall : animDefaultSpeed;
}

}  // namespace Pellix
