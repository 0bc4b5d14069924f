/*
 * Walks a figure back and forth along its waypoints, alternating between two phases told apart by
 * isPointAnim. While walking, each update steps the mover until Arrive starts a pause; while
 * pausing, it only counts timerPoint down, then MoveToNextTarget sets off again. targetIndex is
 * the waypoint being approached or stood at.
 */
#include "simulation/customers/collect_man_controller.h"

#include <cctype>

#include "engine/animation/animator.h"
#include "engine/navigation/path_mover.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"

namespace Pellix {

REGISTER_COMPONENT(WannderPoint);
REGISTER_COMPONENT(PellixCollectManController);

namespace {

constexpr float kArrivalDistance = 0.3f;

// Letter case is ignored, so "sit" finds Sit; an unknown or empty name gives Idle.
ManState StateNamed(std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const Enumerator& state : Enumerators<ManState>())
        if (std::ranges::equal(state.name, name, {}, lower, lower)) return static_cast<ManState>(state.value);
    return ManState::Idle;
}

}  // namespace

void PellixCollectManController::OnStart() {
    PlaceAt(points.at(0)->Object());
    Arrive(*points[0]);
}

void PellixCollectManController::OnUpdate() {
    const WannderPoint& target = *points[targetIndex];
    if (!isPointAnim) {
        man->Step(Time::Delta());
        if (man->ReachedDestination() || glm::distance(man->Position(), target.Position()) <= kArrivalDistance)
            Arrive(target);
        return;
    }
    timerPoint -= Time::Delta();
    if (timerPoint > 0) return;
    isPointAnim = false;
    // The pause may have moved him to animTarget, so he is put back on the waypoint before the
    // walk starts.
    if (target.animTarget) man->Object().SetPosition(target.Position());
    MoveToNextTarget();
}

void PellixCollectManController::Arrive(const WannderPoint& point) {
    // A waypoint without a stop time is passed without halting.
    if (point.stopTime <= 0) return MoveToNextTarget();
    man->Stop();
    isPointAnim = true;
    timerPoint = point.stopTime;
    if (point.animTarget)
        PlaceAt(*point.animTarget);
    else
        man->Object().SetRotation(point.Object().Rotation());
    SetState(StateNamed(point.animName));
}

// Turns round at both ends: three points are visited as 0, 1, 2, 1, 0. It needs at least two
// points.
void PellixCollectManController::MoveToNextTarget() {
    if (targetIndex == 0) direction = 1;
    if (targetIndex == Count(points) - 1) direction = -1;
    man->SetDestination(points.at(targetIndex + direction)->Position());
    targetIndex += direction;
    SetState(ManState::Walking);
}

void PellixCollectManController::SetState(ManState state) { anim->SetInteger("state", ToInt(state)); }

void PellixCollectManController::PlaceAt(const GameObject& place) {
    man->Object().SetPosition(place.Position());
    man->Object().SetRotation(place.Rotation());
}

}  // namespace Pellix
