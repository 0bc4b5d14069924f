/*
 * Links facility, district and level rows through their ids and types, and keeps the results in
 * the rows for later lookups. The order of resolving matters: a facility asks its level for lines
 * and for facility ids by type, and a district merges the data types that its facilities have
 * worked out. Levels therefore have to be resolved before facilities, and facilities before
 * districts. Tasks are the exception, fetched when first asked for.
 */
#include "data/config/cinema_rows.h"

#include <algorithm>

#include "data/config/table_manager.h"

// How the rows of a cinema find each other. Their figures are in facility_stats.cpp.
namespace Cfg::IdleGame {
namespace {

template <class Row>
RowList<Row> RowsOfLevel(const Table<Row>& table, int levelId) {
    return table.Where([&](const Row& row) { return row.LevelId == levelId; });
}

// The projection reads Type through the row pointers. The first match in list order wins, and no
// match gives nullptr.
template <class Row, class Type>
const Row* FirstOfType(const RowList<Row>& rows, Type type) {
    const auto found = std::ranges::find(rows, type, &Row::Type);
    return found == rows.end() ? nullptr : *found;
}

// A type without an entry gives a shared empty list, so callers can loop over the result without a
// check and the map does not grow.
const std::vector<int>& IdsOfType(const std::map<FacilityType, std::vector<int>>& idsByType, FacilityType type) {
    static const std::vector<int> kNone;
    const auto found = idsByType.find(type);
    return found == idsByType.end() ? kNone : found->second;
}

bool Contains(const auto& list, auto item) { return std::ranges::find(list, item) != list.end(); }

}  // namespace

void FacilityData::ResolveRef(const Tables& tables) {
    // Ownership is recorded only in the district's FacilityIds. If several districts list this id,
    // the first in the table wins.
    const auto owners = tables.TbDistricts.Where([this](const auto& row) { return Contains(row.FacilityIds, Id); });
    districtData = owners.empty() ? nullptr : owners.front();
    // Has to follow the search for the district, since the lobby test reads districtData.
    InitDataType();

    const LevelData* level = tables.TbLevels.GetOrDefault(LevelId);
    const LineData* line = level ? level->GetLineDataByType(Type) : nullptr;
    if (!line) return;
    // NextType, SecondType and ThirdType fill slots 0, 1 and 2, which are asked for later as
    // priorities 1, 2 and 3. Each slot gathers the level's facilities of every type listed there.
    const std::array choices{&line->NextType, &line->SecondType, &line->ThirdType};
    for (size_t i = 0; i < choices.size(); ++i)
        for (const FacilityType next : *choices[i])
            std::ranges::copy(level->GetFacilityIdsByType(next), std::back_inserter(nextFacilityIds[i]));
}

// Decides from the first LevelInfo entry alone which figures the facility has and which it shows.
// A negative figure means that it lacks one, while zero still counts: a Tip of 0 enters both
// lists, a Tip of -1 neither.
void FacilityData::InitDataType() {
    using enum FacilityDataType;
    if (LevelInfo.empty()) return;
    const FacilityLevelInfo& unbuilt = LevelInfo.front();
    const bool isInLobby = districtData && districtData->Type == DistrictType::Lobby;
    const auto add = [this](double figure, FacilityDataType type, bool has, bool shows) {
        if (figure >= 0 && has) dataTypes.push_back(type);
        if (figure >= 0 && shows) dataShowedTypes.push_back(type);
    };
    add(unbuilt.Tip, Tip, true, true);
    add(unbuilt.Spending, Spending, true, true);
    add(unbuilt.QueueTime, QueueTime, true, true);
    // Efficiency has no figure of its own here and goes by QueueTime. It stays out of the shown
    // list, where the district puts it in place of QueueTime.
    add(unbuilt.QueueTime, Efficiency, true, false);
    add(unbuilt.ReduceOtherQueueTime, ReduceQueueTime, true, true);
    add(unbuilt.CostPower, CostPower, true, true);
    add(unbuilt.Traffic, Traffic, true, true);
    add(unbuilt.Power, Power, true, true);
    add(unbuilt.UpCostCash, UpCostCash, true, false);
    add(unbuilt.UpCostDiamond, UpCostDiamond, true, false);
    add(unbuilt.UpCostGoldcoin, UpCostGoldCoin, true, false);
    add(unbuilt.UpCostTime, UpCostTime, true, false);
    add(unbuilt.Rating, Rating, true, false);
    add(unbuilt.TicketPrice, TicketPrice, true, true);
    // Capacity is only ever shown, and only in a lobby, so HasDataType does not report it.
    add(unbuilt.Capacity, Capacity, false, isInLobby);
}

bool FacilityData::HasDataType(FacilityDataType type) const { return Contains(dataTypes, type); }

// Nothing is shuffled or picked here. The caller gets the facility's own list, so a change made
// through the pointer lasts. Priority 2 reads slot 1; a priority out of range or an empty slot
// gives nullptr.
std::vector<int>* FacilityData::GetFacilityIdsRandomByPriority(int priority) const {
    if (priority < 1 || priority > Count(nextFacilityIds)) return nullptr;
    std::vector<int>& ids = nextFacilityIds[priority - 1];
    return ids.empty() ? nullptr : &ids;
}

void DistrictData::ResolveRef(const Tables& tables) {
    RowList<FacilityData> facilities;
    for (const int id : FacilityIds) {
        // Ids without a row are skipped, so they are missing from the lists by type as well.
        if (const FacilityData* facility = tables.TbFacilites.GetOrDefault(id)) {
            facilities.push_back(facility);
            facilityIdsByType[facility->Type].push_back(id);
        }
    }
    // Going through the enum by number lists each type once and in enum order, however many
    // facilities share it.
    for (int number = 0; number < ToInt(FacilityDataType::End); ++number) {
        const auto type = static_cast<FacilityDataType>(number);
        // Takes a pointer to either accessor, so one test serves both the owned and the shown
        // types.
        const auto anyLists = [&](auto list) {
            return std::ranges::any_of(facilities, [&](auto* facility) { return Contains((facility->*list)(), type); });
        };
        if (anyLists(&FacilityData::DataTypes)) dataTypes.push_back(type);
        // A district shows how many it can serve, where each counter shows how long it takes.
        if (anyLists(&FacilityData::DataShowedTypes))
            dataShowedTypes.push_back(type == FacilityDataType::QueueTime ? FacilityDataType::Efficiency : type);
    }
}

const std::vector<int>& DistrictData::GetFacilityIdsByType(FacilityType type) const {
    return IdsOfType(facilityIdsByType, type);
}

void LevelData::ResolveRef(const Tables& tables) {
    districtList = RowsOfLevel(tables.TbDistricts, Id);
    facilityList = RowsOfLevel(tables.TbFacilites, Id);
    lineList = RowsOfLevel(tables.TbLine, Id);
    adTaskList = RowsOfLevel(tables.TbAdTasks, Id);
    // These rows name their level in GameLevelId, so RowsOfLevel does not fit them.
    seasonPassRewardList = tables.TbSeasonPassReward.Where([this](const auto& row) { return row.GameLevelId == Id; });
    for (const FacilityData* facility : facilityList) facilityIdsByType[facility->Type].push_back(facility->Id);
}

// Built on the first call and kept. It reads through TableManager instead of the tables given to
// ResolveRef, so the manager must have its tables by then.
const RowList<TaskData>& LevelData::TaskList() const {
    if (!taskList) taskList = RowsOfLevel(TableManager::TbTasks(), Id);
    return *taskList;
}

const DistrictData* LevelData::GetDataByType(DistrictType type) const { return FirstOfType(districtList, type); }
const FacilityData* LevelData::GetDataByType(FacilityType type) const { return FirstOfType(facilityList, type); }
const LineData* LevelData::GetLineDataByType(FacilityType type) const { return FirstOfType(lineList, type); }

const std::vector<int>& LevelData::GetFacilityIdsByType(FacilityType type) const {
    return IdsOfType(facilityIdsByType, type);
}

// Takes the first facility listed by the first district of this type. Callers have to treat 0 as
// none: it stands for a missing district and for one without facilities.
int LevelData::GetMainBodyByType(DistrictType type) const {
    const DistrictData* district = GetDataByType(type);
    return district && !district->FacilityIds.empty() ? district->FacilityIds.front() : 0;
}

// Only an ending is cut: "a/b.xml" becomes "a/b", and a path without the suffix comes back whole.
std::string PassengerData::PrefabNoSuffix() const {
    constexpr std::string_view kSuffix = ".xml";
    return PrefabPath.ends_with(kSuffix) ? PrefabPath.substr(0, PrefabPath.size() - kSuffix.size()) : PrefabPath;
}

}  // namespace Cfg::IdleGame
