#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/namespaces.h"

namespace Engine {
class Animator;
class PathMover;
}  // namespace Engine

namespace Pellix {

// Also the value of the figure's animator parameter "state".
NAMED_ENUM(ManState, Idle, Walking, Sit, OpenDoor);

// A waypoint of the collector's round, with what he does there.
class WannderPoint : public Component {
public:
    float stopTime = 0;
    std::string animName;
    // Where he stands during the pause.
    OptionalRef<GameObject> animTarget;
    FIELDS(stopTime, animName, animTarget);
};

// The collector, who strolls back and forth along a line of waypoints.
class PellixCollectManController : public Component {
    void OnStart() override;
    void OnUpdate() override;
    void Arrive(const WannderPoint& point);
    void MoveToNextTarget();
    void SetState(ManState state);
    void PlaceAt(const GameObject& place);

    int targetIndex = 0, direction = 1;
    bool isPointAnim = false;
    float timerPoint = 0;

    Ref<PathMover> man;
    Ref<Animator> anim;
    std::vector<Ref<WannderPoint>> points;
    FIELDS(man, anim, points);
};

}  // namespace Pellix
