#pragma once

#include "engine/navigation/path_mover.h"
#include "presentation/crowd/character.h"
#include "simulation/customers/customer_route.h"

namespace Pellix {

class PellixCustomerController;
class PellixFacilityController;

// DeQueue is being served at the head of a queue; QueueOverIdle is served, but with nowhere to go yet.
NAMED_ENUM(PellixCustomerState, Sleep, Idle, Walk, DeQueue, Interactive, MoveAlongRoute, QueueOverIdle);

// The clips that a customer asks for on every frame it stands or walks, so that asking again costs no comparison of
// names. Every other clip is Other.
enum class CommonClip : uint8_t { None, Idle, Walk, WatchMovieIdle, WatchMovieWalk, Other };

// What a customer's step reads and writes on every frame. The customers manager keeps these side by side in spawn
// order, so that a frame of the crowd walks one array, and a customer who only waits, sits or queues on is stepped
// without touching any object of its own. Whatever the customer does beyond that goes through the customer itself.
struct CustomerFrame {
    // None in a gap left by someone who went.
    PellixCustomerController* customer = nullptr;
    // The customer's object and the part of it that a step reaches.
    GameObject* object = nullptr;
    CrowdAnimation::Character* character = nullptr;
    // The customer's walk and its speed, here rather than on a component of its own: about half a large crowd walks.
    PathWalk walk;
    float speed = 2;
    CrowdAnimation::AnimState clock;
    // The customer's, as its last step left it: where its shadow goes.
    Vec3 position;
    // Where it is walking to, and the route it follows there if any.
    Vec3 targetPosition;
    Ref<PellixCustomerRouteController> route;
    int routePointIndex = 0;
    Ref<PellixFacilityController> facility;
    // Kept after it is released, and never held by someone who was sent to the hall.
    Ref<PellixInteractionPoint> point;
    PellixCustomerState state = PellixCustomerState::Sleep;
    CommonClip clip = CommonClip::None;
    bool carriesFood = false, isQuickPass = false, hasInteractionPath = false;
    // The clock moved to another frame since the pose was last shown.
    bool poseChanged = false;
    int screeningRoomIndex = -1;
    float seeMovieRefreshTimer = 0, idleDuration = 0, walkDuration = 0, checkNextFacilityTimer = 0;
    // The duration is 0 while the customer is not using anything.
    float interactiveDuration = 0, interactiveElapsed = 0;
    float checkEmojiTimer = 0, totalCheckEmojiTimer = 0;
};

}  // namespace Pellix
