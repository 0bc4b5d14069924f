#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/template.h"
#include "framework/core/singleton.h"
#include "framework/pools/pool.h"
#include "simulation/customers/customer_frame.h"

namespace Engine {
class RenderList;
}

namespace Cfg::IdleGame {
struct PassengerData;
}

namespace Pellix {

class PellixCustomerController;
class PellixCustomerShadowsManager;

// Where and how a customer comes into play.
struct CustomerSpawn {
    Vec3 position, forward = kForward;
    int facilityId = 0;
    PellixCustomerRouteType routeType = PellixCustomerRouteType::None;
    // Already using its place, as if it had been there before the level loaded.
    bool isStartUpSpawned = false;
    Ref<PellixInteractionPoint> point = nullptr;
    bool isFromGuide = false;
};

// Pools the customers, picks what each new one looks like, and steps them all.
class PellixCustomersManager : public Singleton<PellixCustomersManager> {
public:
    void Init();
    Ref<PellixCustomerController> Spawn(const CustomerSpawn& spawn);
    void Reclaim(PellixCustomerController& customer);
    void ReclaimAll();

    int CustomerCount() const { return liveCount; }
    // In spawn order.
    std::vector<Ref<PellixCustomerController>> Customers() const;

    // The first two who came by car, for the tutorial's camera.
    Ref<PellixCustomerController> firstPellixCustomer, secondPellixCustomer;

private:
    friend class PellixCustomerController;

    void OnUpdate() override;
    void CloseGaps();
    // Whether a customer's look for something to do can find anything in this frame: only while a show calls or a
    // district is being built. Neither changes during the crowd's step.
    static bool MayAnyoneAct();
    // The poses of those whose clips moved on, shown once before anything is drawn.
    void ShowPoses(RenderList& list);
    const PassengerData& GetWeightedRandomPassenger(bool isFromGuide);
    void UseKind(const PassengerData& kind);
    bool MayAddKind() const;
    void NoteArrivalByCar(Ref<PellixCustomerController> customer, int facilityId);
    void RegisterGMHelper();

    std::optional<Pool> controllerPool;
    std::map<int, Pool> modelPools;
    // The frame of the customer in this slot: those who came during a step wait in arrivals until it ends.
    CustomerFrame& FrameAt(int slot);
    void JoinArrivals();

    // The customers in play, in spawn order, each with what its step reads and writes every frame. A customer who
    // leaves makes a gap, skipped by the steps; the gaps are closed once they are a quarter of the array, so that a
    // frame in which someone leaves does not move every customer's frame. The pool under this object owns them all,
    // so plain pointers serve.
    std::vector<CustomerFrame> frames;
    // A step holds its frame while it acts, so frames must not grow under it: whoever comes during a step is put here,
    // in the slot after the last of frames, and joins them as soon as that step is over.
    std::vector<CustomerFrame> arrivals;
    bool stepping = false;
    int liveCount = 0;
    // For the frame being stepped.
    PellixCustomerShadowsManager* shadows = nullptr;
    std::vector<const PassengerData*> passengerDataContainer;
    std::vector<int> passengerWeights;
    double lastCheckTime = 0;

    Template customerControllerPrefab;
    int maxTypeInit = 7, maxTypeBelowRate100 = 10, maxTypeBelowRate300 = 15, maxTypeBelowRate1000 = 20;
    FIELDS(customerControllerPrefab, maxTypeInit, maxTypeBelowRate100, maxTypeBelowRate300, maxTypeBelowRate1000);
};

}  // namespace Pellix
