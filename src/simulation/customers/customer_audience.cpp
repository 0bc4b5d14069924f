// How a customer lines up for a show, takes a seat, watches and gets up again.

#include "engine/core/random.h"
#include "engine/time/time.h"
#include "presentation/overlays/world_ui.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/customers/watch_movie_item_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"

namespace Pellix {
namespace {

// Compared with screeningRoomIndex, so room 3 is the first whose viewers get glasses.
constexpr int kFirstRoomWithGlasses = 3;
// Seconds after sitting down between which a viewer reacts, and the rest after a reaction.
constexpr float kFirstReaction = 8, kLastReaction = 40;
constexpr float kShortestRest = 8, kLongestRest = 15;

// Whoever stands in the hall itself, or by the schedule, hears the call first.
bool HearsTheCall(const PellixFacilityController& facility) {
    // Everyone else hears it only once the game minute reaches MovieLineUpStart2Time.
    return facility.Type() == FacilityType::LobbyMainBody || facility.Type() == FacilityType::LobbyScheduleDisplay ||
           SaveRecord().GameMinute >= Rules().MovieLineUpStart2Time;
}

PellixCustomerRouteType RouteToRoom(int room) {
    const bool isOnTheRight = room == 3 || room == 4 || room == 7 || room == 8;
    return isOnTheRight ? PellixCustomerRouteType::ScreeningRoomRight : PellixCustomerRouteType::ScreeningRoomLeft;
}

// The reference is emptied as the item goes back, so putting away twice, or with nothing in hand,
// does nothing.
void PutAway(Ref<GameObject>& prop) {
    if (prop) PellixWatchMovieItemManager::Instance()->HideItem(*std::exchange(prop, nullptr));
}

// The offsets are zeroed because a prop from the manager may still carry those of its last use; it
// then sits exactly on its holder.
Ref<GameObject> Attach(WatchMovieItemType type, Ref<GameObject> holder) {
    const Ref<GameObject> prop = PellixWatchMovieItemManager::Instance()->GetItem(type);
    prop->SetParent(holder, Keep::Local);
    prop->SetLocalPosition({});
    prop->SetLocalRotation({});
    return prop;
}

}  // namespace

// Here, beside the checks that it makes, so that those come inline: everyone in play asks on every frame, and almost
// always nothing is to be done.
bool PellixCustomerController::TryAny(CustomerFrame& frame) {
    // An action may change the customer's facility and point, so the first one that succeeds ends
    // the look; the checks after it would judge a place already left. A district under
    // construction comes before everything else.
    const PellixFacilityController& facility = *frame.facility;
    if (facility.District->IsBuilding()) return TryMoveCustomerToHallWhenBuilding();
    // This gates taking seats and leaving as well as lining up, so it must be true whenever one of
    // the three could be due.
    if (!PellixScreeningRoomsManager::Current->MayCallAnyone()) return false;
    if (MayMoveToScreeningRoom(facility, frame.state) && TryMoveToScreeningRoom()) return true;
    if (const Ref<PellixFacilityController> seats = OfferedSeats(facility)) {
        SeeMovie(seats);
        return true;
    }
    if (!MayLeaveScreenRoom(facility, frame.state)) return false;
    LeaveScreenRoom();
    return true;
}

bool PellixCustomerController::MayMoveToScreeningRoom(const PellixFacilityController& facility,
                                                      PellixCustomerState state) {
    // Someone already on a route is not called again, and someone in the screening room's main
    // body waits for a seat instead.
    if (!facility.CanEnterScreeningRoom || state == PellixCustomerState::MoveAlongRoute) return false;
    if (facility.Type() == FacilityType::ScreeningRoomMainBody) return false;
    return PellixScreeningRoomsManager::Current->IsLineUpOpen() && HearsTheCall(facility);
}

bool PellixCustomerController::TryMoveToScreeningRoom() {
    PellixScreeningRoomsManager& rooms = *PellixScreeningRoomsManager::Current;
    // Nothing about the customer has changed yet, so without a room it carries on as before.
    const std::optional<int> room = rooms.TryLineUpToSeeMovie();
    if (!room) return false;

    F().screeningRoomIndex = *room;
    // Clears the timing of whatever the customer was using, since a duration of 0 means that it
    // uses nothing.
    F().interactiveDuration = F().interactiveElapsed = 0;
    PutAway(foodModel);
    // Two separate draws: with a ratio of 0.6, about 30% carry popcorn, 30% cola and 40% nothing.
    if (Random::Value() <= PellixWatchMovieItemManager::Instance()->ShowItemRatio)
        foodModel =
            Attach(Random::Value() > 0.5f ? WatchMovieItemType::PopCorn : WatchMovieItemType::Cola, foodPosition);
    // Mirrors foodModel in the frame, so that StepIdle can choose its clip without reaching the
    // customer.
    F().carriesFood = bool(foodModel);
    TakePointAt(rooms.ScreeningRoomInfos[*room].ScreeningRoomController);
    F().speed = Rules().CustomerGetInSpeed;
    StartRoute(PellixCustomerRouteManager::Current->RandomRoute(RouteToRoom(*room)));
    return true;
}

Ref<PellixFacilityController> PellixCustomerController::OfferedSeats(const PellixFacilityController& facility) {
    if (facility.Type() != FacilityType::ScreeningRoomMainBody) return nullptr;
    return PellixScreeningRoomsManager::Current->TryGetSeat(facility);
}

void PellixCustomerController::SeeMovie(Ref<PellixFacilityController> seats) {
    TakePointAt(seats);
    F().speed = Rules().CustomerGetInSpeed;
    WalkToTargetPoint();
    // Glasses from an earlier show go back first, even if this room hands out none.
    PutAway(glassModel);
    if (F().screeningRoomIndex >= kFirstRoomWithGlasses) glassModel = Attach(WatchMovieItemType::Glass, glassPosition);
}

// This is the way out of a seat: StepInteraction never counts an audience's time, so only the end
// of the movie frees it.
bool PellixCustomerController::MayLeaveScreenRoom(const PellixFacilityController& facility, PellixCustomerState state) {
    return facility.Type() == FacilityType::ScreeningRoomSeats && state != PellixCustomerState::MoveAlongRoute &&
           PellixScreeningRoomsManager::Current->IsMoviePlayOver();
}

void PellixCustomerController::LeaveScreenRoom() {
    // Shown while the facility is still the seats, before the customer is sent on its way.
    F().facility->ShowWorldUIStar();
    HideProps();
    TransToLeaveState(PellixCustomerRouteType::ScreeningRoomExit);
}

void PellixCustomerController::CheckDisplayWatchMovieEmoji(CustomerFrame& frame, float delta) {
    if (frame.screeningRoomIndex == kNone) return;
    frame.totalCheckEmojiTimer += delta;
    // One timer counts up from sitting down, the other down to the next try. Both start at 0, so
    // the first try comes 8 seconds in; if that sets a wait of 10, the next comes at about 18, and
    // none comes after 40.
    frame.checkEmojiTimer -= delta;
    if (frame.checkEmojiTimer >= 0 || frame.totalCheckEmojiTimer < kFirstReaction ||
        frame.totalCheckEmojiTimer > kLastReaction)
        return;
    frame.customer->DisplayWatchMovieEmoji();
}

void PellixCustomerController::DisplayWatchMovieEmoji() {
    const GameConfig& rules = Rules();
    RandomStream& chance = Random::Effects();
    // Set before the draw, so that a failed try also waits instead of drawing again on the next
    // frame. A shown emoji replaces it with the longer rest below.
    F().checkEmojiTimer = chance.Range(rules.MovieEmojiTimeInterval.x, rules.MovieEmojiTimeInterval.y);
    const int rate = PellixScreeningRoomsManager::Current->ScreeningRoomInfos[F().screeningRoomIndex].MovieRate;
    const Vec2 odds = rules.MovieEmojiProbabilityParams;
    // The chance grows in a straight line with the movie's rate: odds of 0.1 and 0.2 at rate 3
    // give 0.5.
    if (chance.Value() >= odds.x * static_cast<float>(rate) + odds.y) return;
    PellixWorldUI::Instance()->ShowEmojiScreeningRoom(this);
    F().checkEmojiTimer = chance.Range(kShortestRest, kLongestRest);
}

// The flag must fall together with the food, or the customer would go on idling in the clip for
// carrying it.
void PellixCustomerController::HideProps() {
    PutAway(foodModel);
    PutAway(glassModel);
    F().carriesFood = false;
}

}  // namespace Pellix
