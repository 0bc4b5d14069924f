/*
 * Runs one facility: its points, the customers on them, the service at the head of its queue, and
 * the choice of where a customer goes next. Init has to come first, since the rest reads the
 * district and table row that it sets. For a queue, StartDequeue sets a duration, DequeueTick and
 * QueueTimeSpeedUp advance the time, and OnDequeDone takes the payment and runs the callback given
 * at the start. A finished service and one that is broken off both end through EndService, which
 * resets the timer and hands that callback back.
 */
#include "simulation/facilities/facility_controller.h"

#include "engine/core/random.h"
#include "engine/navigation/spline.h"
#include "engine/scene/registry.h"
#include "engine/time/time.h"
#include "framework/utilities/random_util.h"
#include "presentation/overlays/count_down_items.h"
#include "presentation/overlays/world_ui.h"
#include "progression/season_pass/season_pass_manager.h"
#include "simulation/buffs/buff_manager.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/game/current.h"
#include "store/analytics/analytics_util.h"
#include "tutorial/novice_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixFacilityController);

namespace {

using PointKind = PellixInteractionPointType;

constexpr int kUnlimitedCapacity = 10000;
constexpr int kPriorityCount = 3;
constexpr double kReorderInterval = 3;
constexpr std::string_view kInteractionAnims[] = {"Idle",     "Sit",         "BasketBall",    "Dance",      "Drive",
                                                  "Walk",     "Wash",        "Shoot",         "Tang",       "Game",
                                                  "An_KTVDJ", "An_KTVPiano", "An_KTVDrumKit", "An_Skating", "An_Sleep"};

// Does not look below an object on the Passengers layer, so a worker counts once even if its own
// parts are on that layer. Inactive branches are skipped whole.
void CollectWorkers(const GameObject& object, std::vector<Ref<GameObject>>& workers) {
    for (const auto& child : object.ChildSpan()) {
        if (!child->IsActiveSelf()) continue;
        if (child->GetLayer() == Layer::Passengers)
            workers.emplace_back(child.get());
        else
            CollectWorkers(*child, workers);
    }
}

// Queues go shortest first, then nearest; anything else is left to chance.
void Reorder(std::vector<Ref<PellixFacilityController>>& candidates, Vec3 from) {
    if (candidates.size() < 2) return;
    // The first entry's type decides for the whole list. Queues with 2 customers at distance 5, 1
    // at 9 and 1 at 4 end up as 1 at 4, 1 at 9, 2 at 5.
    if (candidates.front()->PointType != PointKind::Queue) return ListExtensions::Shuffle(candidates);
    std::ranges::stable_sort(candidates, {}, [from](const Ref<PellixFacilityController>& each) {
        return std::pair(each->TotalCustomerCount(), glm::distance(from, each->Position()));
    });
}

// Both limits must leave room: with 4 of 4 queue places taken, a newcomer is refused even if 10 of
// 20 places are filled. A district without queue places skips the first test.
bool HasRoomForOneMore(PellixDistrictController& district) {
    district.PellixDistrictControllerUpdateLocationCount();
    return (district.TotalQueueLocation < 1 || district.QueuePassengerCount < district.TotalQueueLocation) &&
           district.TotalPassengerCount < district.TotalLocation;
}

bool IsVacant(const Ref<PellixInteractionPoint>& point) { return point->CustomerCount() == 0; }

}  // namespace

void PellixFacilityController::Init(Ref<PellixDistrictController> district, int facilityId, int level) {
    CollectWorkers(Object(), workers);
    InitPoints();
    District = district;
    FacilityId = facilityId;
    Level = level;
    // The order of the ids in the table matters: the first one is the main body's.
    IsMainBody = facilityId == district->TbDistrictData->FacilityIds.front();
    TbFacilityData = &TableManager::GetFacilityDataById(facilityId);
    type = TbFacilityData->Type;

    if (!IsMainBody && !district->IsOperating()) SetActive(false);
    if (IsMainBody && district->IsBuilding())
        Building(level);
    else
        CreateModel(level);
}

void PellixFacilityController::InitPoints() {
    Points = Object().GetComponentsInChildren<PellixInteractionPoint>(Inactive::Include);
    for (int index = 0; index < Count(Points); ++index) {
        PellixInteractionPoint& point = *Points[index];
        point.Facility = this;
        point.Index = index;
        point.PointType = PointType;
        point.EndReachedDistance = endReachedDistance;
        // Point 0 is the head of the queue, and each later point leads to the one before it: 2 to
        // 1, 1 to 0.
        if (PointType == PointKind::Queue && index > 0) point.NextPoint = Points[index - 1];
    }
}

std::span<const std::string_view> PellixFacilityController::GetAnimName() { return kInteractionAnims; }

const FacilityLevelInfo& PellixFacilityController::LevelInfo() const { return TbFacilityData->LevelInfo.at(Level); }

// Level 0 has an entry too, so six entries mean a highest level of 5.
int PellixFacilityController::MaxLevel() const { return Count(TbFacilityData->LevelInfo) - 1; }

Ref<GameObject> PellixFacilityController::WorldUIPosition() const {
    return worldUIPosition ? worldUIPosition.Get() : &Object();
}

Ref<GameObject> PellixFacilityController::StarUIPosition() const {
    // Without a shared position on the main body, the facility falls back to its own, and then to
    // its object.
    if (const auto& shared = District->MainBodyController->starUIPosition; starUseMainBodyPos && shared) return shared;
    return starUIPosition ? starUIPosition.Get() : &Object();
}

int PellixFacilityController::Capacity() const {
    const int capacity = LevelInfo().Capacity;
    return capacity < 0 ? kUnlimitedCapacity : capacity;
}

bool PellixFacilityController::HasFreePoint() const {
    if (Points.empty() || !District->IsOperating()) return false;
    // An area is not limited by its number of points, since customers can share one;
    // IsFixedRestrain makes it obey the district's counts.
    if (PointType == PointKind::Area) return !IsFixedRestrain || HasRoomForOneMore(*District);
    return customerCount < TotalLocation();
}

Ref<PellixInteractionPoint> PellixFacilityController::GetPoint(Ref<PellixCustomerController> customer) {
    if (!HasFreePoint()) return {};
    Ref<PellixInteractionPoint> point;
    switch (PointType) {
        case PointKind::Fixed: point = ListExtensions::GetRandomItem(Points, IsVacant); break;
        case PointKind::Area: point = Points[Random::Range(0, Count(Points))]; break;
        case PointKind::Queue:
            // A newcomer joins at the tail even if someone stands there, and moves up from it.
            point = Points.back();
            District->PellixDistrictControllerUpdateLocationCount();
            break;
    }
    point->Hold(customer);
    return point;
}

Vec3 PellixFacilityController::GetRandomPosition() const {
    return Points.empty() ? Position() : Points[Random::Range(0, Count(Points))]->Position();
}

Ref<Spline> PellixFacilityController::GetInteractionPath(const PellixInteractionPoint& point) const {
    const bool hasPath = isUseAnimPath && PointType == PointKind::Fixed && point.Index < Count(interactionPaths);
    return hasPath ? interactionPaths[point.Index] : nullptr;
}

void PellixFacilityController::OnCustomerCame(const PellixCustomerController& customer) {
    ++customerCount;
    if (customer.State() == PellixCustomerState::Idle) ++idleCustomerCount;
}

// EndService returns the pending callback, and dropping it here is what keeps it from running.
void PellixFacilityController::OnCustomerLeft(const PellixCustomerController& customer) {
    --customerCount;
    if (customer.State() == PellixCustomerState::Idle) --idleCustomerCount;
    // Someone who is taken away from the counter neither pays nor is sent on.
    if (OnDequeDoneCallback.IsOwnedBy(&customer)) EndService();
}

// Goes through the priorities in turn and takes the first built facility with room. The lists are
// reordered at most once in three seconds of real time and keep their order in between, so the
// distances are those of the customer whose call set off the sort, not of each one who asks.
Ref<PellixFacilityController> PellixFacilityController::GetNextAvailableFacilityRandom(
    const PellixCustomerController& customer) {
    if (nextFacilities.empty()) FindNextFacilities();
    const double now = Time::RealTime();
    const bool canSort = now - lastSortTime > kReorderInterval;
    if (canSort) lastSortTime = now;
    if (!District->IsOperating()) return {};

    for (Candidates& candidates : nextFacilities) {
        if (canSort) Reorder(candidates, customer.Position());
        for (const auto& candidate : candidates)
            if (candidate->Level > 0 && candidate->HasFreePoint()) return candidate;
    }
    return {};
}

void PellixFacilityController::FindNextFacilities() {
    // A priority without ids still adds an empty list, so nextFacilities is filled after one call
    // and not built again.
    for (int priority = 1; priority <= kPriorityCount; ++priority) {
        Candidates& candidates = nextFacilities.emplace_back();
        if (const std::vector<int>* ids = TbFacilityData->GetFacilityIdsRandomByPriority(priority))
            for (const int id : *ids) candidates.push_back(PellixDistrictsManager::Current->FacilityControllers.at(id));
    }
}

void PellixFacilityController::StartDequeue(Callback<> onServed) {
    OnDequeDoneCallback = std::move(onServed);
    const float saved = District->TbDistrictData->GetDataValueCurLevel(FacilityDataType::ReduceQueueTime);
    // A reduction larger than the queue time gives 0: 8 less 3 leaves 5, while 2 less 3 becomes 0.
    QueueTimeDuration = std::max(0.0f, TbFacilityData->GetDataValue(FacilityDataType::QueueTime, Level) - saved);
    QueueTimeElapsed = 0;
    isServing = true;
    quickPass = false;
    ApplyQuickPass();

    // A service of zero duration shows no countdown and is done at the next tick.
    if (!IsShowInteractiveUI || QueueTimeDuration == 0) return;
    if (!QueueCountDownItem) QueueCountDownItem = PellixWorldUI::Instance()->ShowQueueCountDown();
    QueueCountDownItem->Init(this);
}

// Runs at the start and at each tick of a service, so a pass that becomes active halfway still
// shortens it; quickPass keeps the factor from being applied twice. At a factor of 0.5, 6 seconds
// become 3, and a customer already served for 4 is done in that same tick.
void PellixFacilityController::ApplyQuickPass() {
    if (quickPass || !CanQuickPass || !CinemaRecord().IsQuickPassActive()) return;
    quickPass = true;
    QueueTimeDuration *= Rules().QuickPassPercent;
}

void PellixFacilityController::DequeueTick() {
    if (!isServing) return;
    ApplyQuickPass();
    // The comparison comes before the time is added, so a service ends on the tick after its
    // duration is reached.
    if (QueueTimeElapsed < QueueTimeDuration)
        QueueTimeElapsed += Time::Delta();
    else
        OnDequeDone();
}

void PellixFacilityController::QueueTimeSpeedUp(float seconds) {
    if (!isServing) return;
    // Zero means a quarter of the duration: a service of 8 seconds gains 2, and four such calls
    // finish it.
    QueueTimeElapsed += seconds == 0 ? QueueTimeDuration / 4 : seconds;
    if (QueueTimeElapsed >= QueueTimeDuration) OnDequeDone();
}

void PellixFacilityController::OnDequeDone() {
    const float spending = District->TbDistrictData->GetDataValueCurLevel(FacilityDataType::Spending);
    // Fractions are dropped: a spending of 3 at a ratio of 1.5 pays 4, and a result below 1 pays
    // nothing.
    const int cash = TruncToInt(spending * PellixBuffManager::Instance()->GetProfitRatioTotal());
    if (cash >= 1) {
        CinemaRecord().AddCash(cash, false);
        AnalyticsUtil::EasCashGet(cash, "obtain_cash_transaction");
        if (const auto& head = Points.front()->Customers(); !head.empty())
            PellixWorldUI::Instance()->ShowCheckoutCash(head.front(), cash);
    }
    ShowWorldUIStar();
    // EndService clears the state before the callback runs, so a service that the callback starts
    // is not wiped out.
    EndService()();
}

Callback<> PellixFacilityController::EndService() {
    isServing = false;
    QueueTimeDuration = QueueTimeElapsed = 0;
    return std::exchange(OnDequeDoneCallback, nullptr);
}

void PellixFacilityController::InitSpawnStars() const {
    if (!PellixSeasonPassManager::Instance()->CanSpawnStars()) return;
    // These stars were counted when they were earned, so they are shown again here without
    // changing the stored number.
    const int stored = std::min(CinemaRecord().GetStarSpawnCount(FacilityId), TbFacilityData->SpawnStarMaxCount);
    for (int star = 0; star < stored; ++star)
        PellixWorldUI::Instance()->ShowStar(FacilityId, StarUIPosition()->Position());
}

void PellixFacilityController::ShowWorldUIStar() const {
    const float chance = TbFacilityData->SpawnStarChance;
    if (chance <= 0 && !PellixNoviceManager::IsStartNoviceNotComplete()) return;
    if (!PellixSeasonPassManager::Instance()->CanSpawnStars()) return;

    auto& cinema = CinemaRecord();
    const int stars = cinema.GetStarSpawnCount(FacilityId);
    if (stars >= TbFacilityData->SpawnStarMaxCount) return;
    const bool isSeasonNew = cinema.SeasonPassState == SeasonPassStates::Enable && cinema.CurrentSeasonLevel == 0;
    // At a chance of 0.3, a draw of 0.2 gives a star and 0.5 does not. While an enabled season is
    // at level 0 the draw is overruled, so each service that gets here gives one.
    if (Random::Value() > chance && !isSeasonNew) return;
    cinema.SetStarSpawnCount(FacilityId, stars + 1);
    PellixWorldUI::Instance()->ShowStar(FacilityId, StarUIPosition()->Position());
}

}  // namespace Pellix
