/*
 * Puts customers into play and takes them out, and steps the living ones each frame. Spawn draws a
 * kind, joins a pooled model to a pooled controller and gives the customer a frame, which it finds
 * again through liveSlot. OnUpdate walks the frames by index and draws the shadows, while changed
 * poses are shown later, when a render list begins. Reclaim empties the frame but leaves its slot,
 * so slots change only in CloseGaps, after the steps. Init must come before the first Spawn, as it
 * makes the pools.
 */
#include "simulation/customers/customers_manager.h"

#include "data/config/table_extensions.h"
#include "engine/core/log.h"
#include "engine/scene/registry.h"
#include "engine/text/format.h"
#include "engine/time/time.h"
#include "framework/core/build_config.h"
#include "framework/core/time_manager.h"
#include "framework/debug/debug_gui.h"
#include "framework/debug/gm_manager.h"
#include "framework/utilities/random_util.h"
#include "presentation/crowd/customer_shadows_manager.h"
#include "simulation/customers/customer_controller.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/kinds/entrance_controller.h"
#include "simulation/game/current.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"

namespace Pellix {

REGISTER_COMPONENT(PellixCustomersManager);

namespace {

constexpr int kControllerPoolSize = 10, kModelPoolSize = 5;
constexpr int kTutorialPassengerId = 10009;
constexpr double kNewKindInterval = 20;
// How many slots ahead of the current step a frame is prefetched, so that its data can be on the
// way before it is needed.
constexpr size_t kFetchAhead = 8;
const Vec3 kModelOffset{0, 0.2f, 0};

}  // namespace

// Every kind in the table gets its own pool of models, and MayAddKind later takes the number of
// these pools as the number of kinds there are.
void PellixCustomersManager::Init() {
    controllerPool.emplace(customerControllerPrefab, &Object(), kControllerPoolSize);
    RenderList::OnBegin().Add(this, &PellixCustomersManager::ShowPoses);
    for (const PassengerData& kind : TableManager::TbPassengers().DataList())
        modelPools.try_emplace(kind.Id, Template(kind.PrefabNoSuffix()), &Object(), kModelPoolSize);
    if (BuildConfig::IsDebug()) GMManager::OnDrawInstruct.Add(this, &PellixCustomersManager::RegisterGMHelper);
}

Ref<PellixCustomerController> PellixCustomersManager::Spawn(const CustomerSpawn& spawn) {
    const PassengerData& kind = GetWeightedRandomPassenger(spawn.isFromGuide);
    const Ref<GameObject> model = modelPools.at(kind.Id).GetPooledObject();
    const Ref<GameObject> object = controllerPool->GetPooledObject();
    // The model may have served another customer. Keep::Local preserves its local placement, so
    // position and rotation are set anew under the new parent.
    model->SetParent(object, Keep::Local);
    model->SetLocalPosition(kModelOffset);
    model->SetLocalRotation({});
    object->SetPosition(spawn.position);
    object->SetForward(spawn.forward);

    const auto customer = object->GetComponent<PellixCustomerController>();
    customer->owner = this;
    // Must be worked out before the frame is added. With 12 frames and 2 arrivals the slot is 14,
    // which FrameAt finds as arrivals[2]. Outside a step arrivals is empty, and the slot is simply
    // the end of frames.
    customer->liveSlot = Count(frames) + Count(arrivals);
    // The frame that Reclaim parked is moved back in, and what belongs to this use is then set
    // again.
    CustomerFrame& frame = (stepping ? arrivals : frames).emplace_back(std::exchange(customer->parked, {}));
    frame.customer = customer.Get();
    frame.object = &customer->Object();
    ++liveCount;
    customer->Init(kind.Speed, model, spawn.facilityId, spawn.routeType, spawn.isStartUpSpawned, spawn.point);
    customer->AfterStep();
    NoteArrivalByCar(customer, spawn.facilityId);
    return customer;
}

// Fills the first reference, then the second, and ignores everyone after that. Only a facility
// that is an entrance for cars counts.
void PellixCustomersManager::NoteArrivalByCar(Ref<PellixCustomerController> customer, int facilityId) {
    if (secondPellixCustomer) return;
    const auto* facility = PellixDistrictsManager::Current->FacilityControllers.Find(facilityId);
    const auto entrance = facility ? facility->As<PellixEntranceController>() : nullptr;
    if (!entrance || entrance->pellixVehicleType != PellixVehicleType::Car) return;
    (firstPellixCustomer ? secondPellixCustomer : firstPellixCustomer) = customer;
}

// A second call for the same customer ends at once, because the first has set its slot to kNone.
// The slot is emptied but not erased: a customer can be reclaimed in the middle of its own step,
// when the other frames must stay where they are.
void PellixCustomersManager::Reclaim(PellixCustomerController& customer) {
    if (customer.liveSlot == PellixCustomerController::kNone) return;
    // It keeps its frame for its next use, as an object keeps its fields.
    customer.parked = std::exchange(FrameAt(std::exchange(customer.liveSlot, PellixCustomerController::kNone)), {});
    --liveCount;
    customer.CustomerModel->SetActive(false);
    // The model goes back under the manager, so the controller is free to get a model of another
    // kind next time.
    customer.CustomerModel->SetParent(&Object(), Keep::Local);
    customer.SetActive(false);
}

// Walks a copy of the list. Forgetting the kinds in use makes the next spawn choose a fresh set
// for the level that is then current.
void PellixCustomersManager::ReclaimAll() {
    for (const auto& customer : Customers()) customer->Reclaim();
    passengerDataContainer.clear();
    passengerWeights.clear();
}

std::vector<Ref<PellixCustomerController>> PellixCustomersManager::Customers() const {
    std::vector<Ref<PellixCustomerController>> live;
    live.reserve(liveCount);
    for (const auto* list : {&frames, &arrivals})
        for (const CustomerFrame& frame : *list)
            if (frame.customer) live.emplace_back(frame.customer);
    return live;
}

// Slots run on from frames into arrivals: with 12 frames, slot 13 is arrivals[1].
CustomerFrame& PellixCustomersManager::FrameAt(int slot) {
    return slot < Count(frames) ? frames[slot] : arrivals[slot - Count(frames)];
}

// Appending in order keeps every liveSlot right, since the first arrival was already given the
// slot just past the end of frames.
void PellixCustomersManager::JoinArrivals() {
    frames.insert(frames.end(), std::make_move_iterator(arrivals.begin()), std::make_move_iterator(arrivals.end()));
    arrivals.clear();
}

void PellixCustomersManager::OnUpdate() {
    if (!PellixGameLevelManager::isLevelLoaded) return;
    shadows = PellixCustomerShadowsManager::Instance().Get();
    // Asked once for the whole crowd, which spares each customer the search through rooms and
    // districts.
    const bool mayAct = MayAnyoneAct();
    // By index: those who come during a step join the array after it, and are stepped in this frame too.
    for (size_t slot = 0; slot < frames.size(); ++slot) {
        if (slot + kFetchAhead < frames.size() && frames[slot + kFetchAhead].customer)
            PellixCustomerController::Prefetch(frames[slot + kFetchAhead]);
        if (!frames[slot].customer) continue;
        // Raised only around the step itself, so that Spawn knows when frames must not grow.
        stepping = true;
        Log::Guarded("a customer's step",
                     [this, slot, mayAct] { PellixCustomerController::Step(frames[slot], *shadows, mayAct); });
        stepping = false;
        if (!arrivals.empty()) JoinArrivals();
    }
    // Integer arithmetic: with 100 slots, 75 living customers leave the gaps alone and 74 close
    // them. This waits until the loop is over, because it moves frames to other slots.
    if (liveCount < Count(frames) * 3 / 4) CloseGaps();
    shadows->DrawMeshDirect();
}

// In doubt the answer is yes: with a manager or a district missing, customers look for themselves.
bool PellixCustomersManager::MayAnyoneAct() {
    const PellixScreeningRoomsManager* rooms = PellixScreeningRoomsManager::Current.Get();
    const PellixDistrictsManager* districts = PellixDistrictsManager::Current.Get();
    if (!rooms || !districts || rooms->MayCallAnyone()) return true;
    for (const auto& [id, district] : districts->DistrictControllers)
        if (!district || district->IsBuilding()) return true;
    return false;
}

// Erasing keeps the spawn order but shifts frames down, so each customer must be told its new
// slot. Arrivals must be empty here, as their slots are counted from the end of frames.
void PellixCustomersManager::CloseGaps() {
    std::erase_if(frames, [](const CustomerFrame& frame) { return !frame.customer; });
    for (int slot = 0; slot < Count(frames); ++slot) frames[slot].customer->liveSlot = slot;
}

// Taking the flag clears it, so a pose is shown once per change even if several render lists
// begin. Gaps are skipped before their character is touched.
void PellixCustomersManager::ShowPoses(RenderList& /*list*/) {
    for (CustomerFrame& frame : frames)
        if (frame.customer && std::exchange(frame.poseChanged, false)) frame.character->ShowPose(frame.clock);
}

// The first call after a start or ReclaimAll picks maxTypeInit random kinds of the current level,
// which must offer at least that many. Later calls add at most one kind each, then draw by weight
// among those in use.
const PassengerData& PellixCustomersManager::GetWeightedRandomPassenger(bool isFromGuide) {
    const auto allKinds = [] {
        return TableExtensions::GetAllPassengersByMap(TableManager::TbPassengers(), SaveRecord().currentGameLevelID);
    };
    if (passengerDataContainer.empty()) {
        std::vector<const PassengerData*> kinds = allKinds();
        ListExtensions::Shuffle(kinds);
        for (int index = 0; index < maxTypeInit; ++index) UseKind(*kinds.at(index));
    }
    if (MayAddKind()) {
        UseKind(*allKinds().at(passengerDataContainer.size()));
        lastCheckTime = Time::RealTime();
    }

    const PassengerData* drawn =
        passengerDataContainer[ListExtensions::WeightedRandom(passengerDataContainer, passengerWeights)];
    // The tutorial's passenger replaces the drawn one only if its kind is in use; otherwise the
    // draw stands.
    if (!isFromGuide) return *drawn;
    const auto hero = std::ranges::find(passengerDataContainer, kTutorialPassengerId, &PassengerData::Id);
    return hero == passengerDataContainer.end() ? *drawn : **hero;
}

// Weights are matched to kinds by index, so the two lists must grow together.
void PellixCustomersManager::UseKind(const PassengerData& kind) {
    passengerDataContainer.push_back(&kind);
    passengerWeights.push_back(kind.Weight);
}

// The crowd grows more varied with the cinema's rating, as long as the device keeps up.
bool PellixCustomersManager::MayAddKind() const {
    const int inUse = Count(passengerDataContainer);
    if (!PellixGameLevelManager::isLevelLoaded || inUse >= Count(modelPools)) return false;
    // The time moves on only when a kind is added. A refusal for low frame rate or rating
    // therefore does not start the wait again.
    if (Time::RealTime() - lastCheckTime <= kNewKindInterval) return false;
    // The more kinds are in use, the smoother the game must run to get another. With the default
    // limits, 8 kinds need 36 frames per second, 12 need 42 and 18 need 49.
    const float neededFrameRate = inUse <= maxTypeBelowRate100 ? 36 : inUse <= maxTypeBelowRate300 ? 42 : 49;
    if (TimeManager::FPS() < neededFrameRate) return false;

    const float rating = CinemaTotal(FacilityDataType::Rating);
    // With the default limits, a rating of 200 allows a fifteenth kind but not a sixteenth. Above
    // 1000 only the number of model pools sets a limit.
    if (rating <= 100) return inUse < maxTypeBelowRate100;
    if (rating <= 300) return inUse < maxTypeBelowRate300;
    return rating > 1000 || inUse < maxTypeBelowRate1000;
}

void PellixCustomersManager::RegisterGMHelper() {
    DebugGui::Space(5);
    DebugGui::Label(Format("乘客数量: {0}  LOD等级: {1}", liveCount, 0));
    DebugGui::Space(5);
}

}  // namespace Pellix
