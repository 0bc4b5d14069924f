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
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/kinds/entrance_controller.h"
#include "simulation/game/current.h"

namespace Pellix {

REGISTER_COMPONENT(PellixCustomersManager);

namespace {

constexpr int kControllerPoolSize = 10, kModelPoolSize = 5;
constexpr int kTutorialPassengerId = 10009;
constexpr double kNewKindInterval = 20;
const Vec3 kModelOffset{0, 0.2f, 0};

}  // namespace

void PellixCustomersManager::Init() {
    controllerPool.emplace(customerControllerPrefab, &Object(), kControllerPoolSize);
    for (const PassengerData& kind : TableManager::TbPassengers().DataList())
        modelPools.try_emplace(kind.Id, Template(kind.PrefabNoSuffix()), &Object(), kModelPoolSize);
    if (BuildConfig::IsDebug()) GMManager::OnDrawInstruct.Add(this, &PellixCustomersManager::RegisterGMHelper);
}

Ref<PellixCustomerController> PellixCustomersManager::Spawn(const CustomerSpawn& spawn) {
    const PassengerData& kind = GetWeightedRandomPassenger(spawn.isFromGuide);
    const Ref<GameObject> model = modelPools.at(kind.Id).GetPooledObject();
    const Ref<GameObject> object = controllerPool->GetPooledObject();
    model->SetParent(object, Keep::Local);
    model->SetLocalPosition(kModelOffset);
    model->SetLocalRotation({});
    object->SetPosition(spawn.position);
    object->SetForward(spawn.forward);

    const auto customer = object->GetComponent<PellixCustomerController>();
    customer->liveSlot = Count(customerControllers);
    customerControllers.push_back(customer.Get());
    ++liveCount;
    customer->Init(kind.Speed, model, spawn.facilityId, spawn.routeType, spawn.isStartUpSpawned, spawn.point);
    NoteArrivalByCar(customer, spawn.facilityId);
    return customer;
}

void PellixCustomersManager::NoteArrivalByCar(Ref<PellixCustomerController> customer, int facilityId) {
    if (secondPellixCustomer) return;
    const auto* facility = PellixDistrictsManager::Current->FacilityControllers.Find(facilityId);
    const auto entrance = facility ? facility->As<PellixEntranceController>() : nullptr;
    if (!entrance || entrance->pellixVehicleType != PellixVehicleType::Car) return;
    (firstPellixCustomer ? secondPellixCustomer : firstPellixCustomer) = customer;
}

void PellixCustomersManager::Reclaim(PellixCustomerController& customer) {
    if (customer.liveSlot == PellixCustomerController::kNone) return;
    customerControllers[std::exchange(customer.liveSlot, PellixCustomerController::kNone)] = nullptr;
    --liveCount;
    customer.CustomerModel->SetActive(false);
    customer.CustomerModel->SetParent(&Object(), Keep::Local);
    customer.SetActive(false);
}

void PellixCustomersManager::ReclaimAll() {
    for (const auto& customer : Customers()) customer->Reclaim();
    passengerDataContainer.clear();
    passengerWeights.clear();
}

std::vector<Ref<PellixCustomerController>> PellixCustomersManager::Customers() const {
    std::vector<Ref<PellixCustomerController>> live;
    live.reserve(liveCount);
    for (PellixCustomerController* customer : customerControllers)
        if (customer) live.emplace_back(customer);
    return live;
}

void PellixCustomersManager::OnUpdate() {
    if (!PellixGameLevelManager::isLevelLoaded) return;
    // By index: the list may grow during a step.
    for (size_t slot = 0; slot < customerControllers.size(); ++slot)
        if (PellixCustomerController* customer = customerControllers[slot])
            Log::Guarded("a customer's step", [customer] { customer->ManualUpdate(); });
    if (liveCount < Count(customerControllers) * 3 / 4) CloseGaps();
    PellixCustomerShadowsManager::Instance()->DrawMeshDirect();
}

void PellixCustomersManager::CloseGaps() {
    std::erase(customerControllers, nullptr);
    for (int slot = 0; slot < Count(customerControllers); ++slot) customerControllers[slot]->liveSlot = slot;
}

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
    if (!isFromGuide) return *drawn;
    const auto hero = std::ranges::find(passengerDataContainer, kTutorialPassengerId, &PassengerData::Id);
    return hero == passengerDataContainer.end() ? *drawn : **hero;
}

void PellixCustomersManager::UseKind(const PassengerData& kind) {
    passengerDataContainer.push_back(&kind);
    passengerWeights.push_back(kind.Weight);
}

// The crowd grows more varied with the cinema's rating, as long as the device keeps up.
bool PellixCustomersManager::MayAddKind() const {
    const int inUse = Count(passengerDataContainer);
    if (!PellixGameLevelManager::isLevelLoaded || inUse >= Count(modelPools)) return false;
    if (Time::RealTime() - lastCheckTime <= kNewKindInterval) return false;
    const float neededFrameRate = inUse <= maxTypeBelowRate100 ? 36 : inUse <= maxTypeBelowRate300 ? 42 : 49;
    if (TimeManager::FPS() < neededFrameRate) return false;

    const float rating = CinemaTotal(FacilityDataType::Rating);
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
