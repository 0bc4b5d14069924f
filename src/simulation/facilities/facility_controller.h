#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/template.h"
#include "framework/pools/pool.h"
#include "presentation/camera/camera_focus_building_controller.h"
#include "simulation/customers/customer_route.h"
#include "simulation/facilities/interaction_point.h"

namespace Engine {
class Spline;
}

namespace Cfg::IdleGame {
enum class FacilityDataType : int;
enum class FacilityType : int;
struct FacilityData;
struct FacilityLevelInfo;
}  // namespace Cfg::IdleGame

namespace Pellix {

class PellixDistrictController;
class PellixQueueCountDownItem;

// One facility of a district: the building itself (its main body) or a part inside it. Its points are the
// interaction points below it. The district steps it.
class PellixFacilityController : public Component {
public:
    virtual void Init(Ref<PellixDistrictController> district, int facilityId, int level);
    virtual void ManualUpdate() { DequeueTick(); }
    virtual void StartInteraction(PellixCustomerController&) {}
    virtual void EndInteraction(PellixCustomerController&) {}

    FacilityType Type() const { return type; }
    const FacilityLevelInfo& LevelInfo() const;
    int MaxLevel() const;
    bool IsMaxLevel() const { return Level == MaxLevel(); }
    Ref<GameObject> WorldUIPosition() const;
    Ref<GameObject> StarUIPosition() const;

    // Places and service.
    int Capacity() const;
    int TotalLocation() const { return std::min(Count(Points), Capacity()); }
    int TotalCustomerCount() const { return customerCount; }
    int TotalIdleCustomerCount() const { return idleCustomerCount; }
    bool HasFreePoint() const;
    // A free point, which is also held for the customer if one is given.
    Ref<PellixInteractionPoint> GetPoint(Ref<PellixCustomerController> customer = {});
    Vec3 GetRandomPosition() const;
    Ref<Spline> GetInteractionPath(const PellixInteractionPoint& point) const;
    // Where a customer who is done here can go; none when nothing has room.
    Ref<PellixFacilityController> GetNextAvailableFacilityRandom(const PellixCustomerController& customer);
    // Serves the head of the queue, who must own the callback.
    void StartDequeue(Callback<> onServed);
    bool IsServing() const { return isServing; }
    // 0 means a quarter of the service.
    void QueueTimeSpeedUp(float seconds);
    // Shows the stars that were left uncollected.
    void InitSpawnStars() const;
    // Rolls for a new star.
    void ShowWorldUIStar() const;

    // The next level's price and conditions; during a construction, those of the level being built.
    int GetNextLevel() const;
    const FacilityLevelInfo& GetNextLevelInfo() const;
    int PreDistrictId() const;
    int PreDistrictLevel() const;
    int UpRequireRank() const;
    int UpCostCash() const;
    // What is charged: UpCostCash less the cash discount.
    int DiscountedUpCostCash() const;
    int UpCostDiamond() const;
    int UpCostGoldCoin() const;
    int UpCostTime() const;
    int UpCostPower() const;
    bool IsUpdateConditionEnough(bool ignoreCurrency) const;
    bool IsUpdateDistrictLevelEnough() const;
    bool IsUpdatePowerEnough() const;
    bool IsUpdateRankEnough() const;
    bool IsUpdateCashEnough() const;
    bool IsUpdateDiamondEnough() const;
    bool IsUpdateGoldCoinEnough() const;

    // Level changes are the district's to make.
    void Building(int newLevel);
    void BuildComplete() { UpdateLevel(Level); }
    void UpdateLevel(int newLevel);
    void Focus();
    void DeFocus();

    const FacilityData* TbFacilityData = nullptr;
    Ref<PellixDistrictController> District;
    int FacilityId = 0;
    // During a construction, the level being built.
    int Level = 0;
    bool IsMainBody = false;
    std::vector<Ref<PellixInteractionPoint>> Points;
    // The duration is 0 while nobody is being served.
    float QueueTimeDuration = 0, QueueTimeElapsed = 0;
    Ref<PellixQueueCountDownItem> QueueCountDownItem;

    PellixInteractionPointType PointType = PellixInteractionPointType::Fixed;
    bool IsTimeOutLeave = false;
    PellixCustomerRouteType pellixCustomerRouteType = PellixCustomerRouteType::None;
    // An area that admits customers only while its district has free places.
    bool IsFixedRestrain = false;
    bool CanEnterScreeningRoom = false;
    bool IsShowInteractiveUI = false;
    bool CanQuickPass = false;
    std::string InteractionAnim = "Idle";
    std::vector<Template> interactEffectPrefabs;
    // The crowd's clips that InteractionAnim may name.
    static std::span<const std::string_view> GetAnimName();

protected:
    virtual void OnModelUpdate(GameObject& model);

private:
    friend class PellixInteractionPoint;
    friend class PellixCustomerController;
    using Candidates = std::vector<Ref<PellixFacilityController>>;

    void InitPoints();
    void OnCustomerCame(const PellixCustomerController& customer);
    void OnCustomerLeft(const PellixCustomerController& customer);
    void DequeueTick();
    void ApplyQuickPass();
    void OnDequeDone();
    Callback<> EndService();
    void FindNextFacilities();

    int ValueAt(FacilityDataType stat, int level) const;
    int PowerNeededAt(int level) const;

    void CreateModel(int level);
    Ref<GameObject> TakeModel(const std::string& path);
    void SetWorkersActive(bool active) const;
    void TryCombineMeshes() const;
    void AddNavMeshCut(GameObject& model) const;
    void ShowBuildEffect(const GameObject& model) const;
    void RefreshFocusModel();
    void HideFocusModel();
    void FocusCamera();

    FacilityType type{};
    int customerCount = 0, idleCustomerCount = 0;
    Callback<> OnDequeDoneCallback;
    bool isServing = false, quickPass = false;
    // By priority; found at first need, since later districts do not exist yet at Init.
    std::vector<Candidates> nextFacilities;
    double lastSortTime = 4;

    std::map<std::string, Pool> modelPools;
    Ref<GameObject> facilityModelLOD0, focusModel;
    int modelLevel = 0;
    std::vector<Ref<GameObject>> workers;
    bool isFocusing = false;
    std::optional<CameraFraming> framing;

    float endReachedDistance = 0.1f;
    bool isUseAnimPath = false;
    std::vector<Ref<Spline>> interactionPaths;
    OptionalRef<GameObject> worldUIPosition, starUIPosition, customBuildEffectTrans;
    bool starUseMainBodyPos = false;
    bool customCut = false;
    int ShowBuildEffectIndex = 0;
    float cameraOffsetSize = 0;
    Vec2 cameraOffsetPos;
    FIELDS(PointType, IsTimeOutLeave, pellixCustomerRouteType, IsFixedRestrain, CanEnterScreeningRoom,
           IsShowInteractiveUI, CanQuickPass, InteractionAnim, interactEffectPrefabs, endReachedDistance, isUseAnimPath,
           interactionPaths, worldUIPosition, starUIPosition, customBuildEffectTrans, starUseMainBodyPos, customCut,
           ShowBuildEffectIndex, cameraOffsetSize, cameraOffsetPos);
};

}  // namespace Pellix
