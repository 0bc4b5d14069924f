// How a customer lines up for a show, takes a seat, watches and gets up again.

#include "engine/core/random.h"
#include "engine/navigation/path_mover.h"
#include "engine/time/time.h"
#include "presentation/overlays/world_ui.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/customers/watch_movie_item_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"

namespace Pellix {
namespace {

constexpr int kFirstRoomWithGlasses = 3;
// Seconds after sitting down between which a viewer reacts, and the rest after a reaction.
constexpr float kFirstReaction = 8, kLastReaction = 40;
constexpr float kShortestRest = 8, kLongestRest = 15;

// Whoever stands in the hall itself, or by the schedule, hears the call first.
bool HearsTheCall(const PellixFacilityController& facility) {
    return facility.Type() == FacilityType::LobbyMainBody || facility.Type() == FacilityType::LobbyScheduleDisplay ||
           SaveRecord().GameMinute >= Rules().MovieLineUpStart2Time;
}

PellixCustomerRouteType RouteToRoom(int room) {
    const bool isOnTheRight = room == 3 || room == 4 || room == 7 || room == 8;
    return isOnTheRight ? PellixCustomerRouteType::ScreeningRoomRight : PellixCustomerRouteType::ScreeningRoomLeft;
}

void PutAway(Ref<GameObject>& prop) {
    if (prop) PellixWatchMovieItemManager::Instance()->HideItem(*std::exchange(prop, nullptr));
}

Ref<GameObject> Attach(WatchMovieItemType type, Ref<GameObject> holder) {
    const Ref<GameObject> prop = PellixWatchMovieItemManager::Instance()->GetItem(type);
    prop->SetParent(holder, Keep::Local);
    prop->SetLocalPosition({});
    prop->SetLocalRotation({});
    return prop;
}

}  // namespace

bool PellixCustomerController::TryMoveToScreeningRoom() {
    if (!targetFacility->CanEnterScreeningRoom || pellixCustomerState == PellixCustomerState::MoveAlongRoute)
        return false;
    if (targetFacility->Type() == FacilityType::ScreeningRoomMainBody) return false;
    PellixScreeningRoomsManager& rooms = *PellixScreeningRoomsManager::Current;
    if (!rooms.IsLineUpOpen() || !HearsTheCall(*targetFacility)) return false;
    const std::optional<int> room = rooms.TryLineUpToSeeMovie();
    if (!room) return false;

    screeningRoomIndex = *room;
    InteractiveTimeDuration = InteractiveTimeElapsed = 0;
    PutAway(foodModel);
    if (Random::Value() <= PellixWatchMovieItemManager::Instance()->ShowItemRatio)
        foodModel =
            Attach(Random::Value() > 0.5f ? WatchMovieItemType::PopCorn : WatchMovieItemType::Cola, foodPosition);
    TakePointAt(rooms.ScreeningRoomInfos[*room].ScreeningRoomController);
    mover->speed = Rules().CustomerGetInSpeed;
    StartRoute(PellixCustomerRouteManager::Current->RandomRoute(RouteToRoom(*room)));
    return true;
}

bool PellixCustomerController::TrySeeMovie() {
    if (targetFacility->Type() != FacilityType::ScreeningRoomMainBody) return false;
    const Ref<PellixFacilityController> seats = PellixScreeningRoomsManager::Current->TryGetSeat(*targetFacility);
    if (!seats) return false;

    TakePointAt(seats);
    mover->speed = Rules().CustomerGetInSpeed;
    WalkToTargetPoint();
    PutAway(glassModel);
    if (screeningRoomIndex >= kFirstRoomWithGlasses) glassModel = Attach(WatchMovieItemType::Glass, glassPosition);
    return true;
}

bool PellixCustomerController::TryLeaveScreenRoom() {
    if (targetFacility->Type() != FacilityType::ScreeningRoomSeats) return false;
    if (pellixCustomerState == PellixCustomerState::MoveAlongRoute) return false;
    if (!PellixScreeningRoomsManager::Current->IsMoviePlayOver()) return false;
    targetFacility->ShowWorldUIStar();
    HideProps();
    TransToLeaveState(PellixCustomerRouteType::ScreeningRoomExit);
    return true;
}

void PellixCustomerController::CheckDisplayWatchMovieEmoji() {
    if (screeningRoomIndex == kNone) return;
    totalCheckEmojiTimer += Time::Delta();
    checkEmojiTimer -= Time::Delta();
    if (checkEmojiTimer >= 0 || totalCheckEmojiTimer < kFirstReaction || totalCheckEmojiTimer > kLastReaction) return;

    const GameConfig& rules = Rules();
    RandomStream& chance = Random::Effects();
    checkEmojiTimer = chance.Range(rules.MovieEmojiTimeInterval.x, rules.MovieEmojiTimeInterval.y);
    const int rate = PellixScreeningRoomsManager::Current->ScreeningRoomInfos[screeningRoomIndex].MovieRate;
    const Vec2 odds = rules.MovieEmojiProbabilityParams;
    if (chance.Value() >= odds.x * static_cast<float>(rate) + odds.y) return;
    PellixWorldUI::Instance()->ShowEmojiScreeningRoom(this);
    checkEmojiTimer = chance.Range(kShortestRest, kLongestRest);
}

void PellixCustomerController::HideProps() {
    PutAway(foodModel);
    PutAway(glassModel);
}

}  // namespace Pellix
