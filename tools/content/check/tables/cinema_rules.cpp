/*
 * Checks that each cinema in TbLevels can be played through to its top levels. It first tests the
 * districts, their facilities' levels and the customers' routes, then plays a player's purchases
 * through in a Walkthrough, and last weighs the diamonds given against those asked. That order
 * matters, as the purchases rely on the level conditions that the district checks have tested. A
 * broken rule throws from Must, so later lines may use what earlier ones have established. One set
 * of task positions is carried from cinema to cinema, so a clash shows up in the later of the two.
 */
#include <optional>
#include <set>

#include "content/check/tables/rule.h"
#include "data/settings/game_config.h"

namespace Content {
namespace {

using PellixQuenby::GameConfig;

constexpr int kDistrictKinds = 19;
// The message in CheckDistrict spells this number out, so change both together.
constexpr int kBaseTicketPrice = 35;

Subject About(const FacilityData& facility) { return {"districts", facility.Id}; }
const FacilityData& Facility(int id) { return TableManager::GetFacilityDataById(id); }
// A district's first facility is its main body; at(0) throws if the district lists none.
const FacilityData& BodyOf(const DistrictData& district) { return Facility(district.FacilityIds.at(0)); }

// Level 0 means not built and counts as nothing, and so does a negative figure, so the sums in
// Walkthrough need no special cases.
int AtLevel(const FacilityData& facility, int level, int FacilityLevelInfo::* figure) {
    return level >= 1 ? std::max(facility.LevelInfo.at(level).*figure, 0) : 0;
}

void CheckLevels(const FacilityData& facility, bool isBody) {
    const Subject subject = About(facility);
    for (int level = 0; level <= facility.MaxLevel(); ++level) {
        const FacilityLevelInfo& info = facility.LevelInfo[level];
        subject.Must(info.PreDistrictId == facility.DistrictData()->Id, "depend on its own district");
        // Walkthrough depends on this: an unbuilt body has level 0, so a condition of 1 or more
        // holds the other facilities back until it stands.
        subject.Must(isBody || info.PreDistrictLevel >= 1, "wait for its district to be built");
        // Level 0 is the unbuilt state, with no price, time or rating to test.
        if (level == 0) continue;
        subject.Must((info.UpCostCash > 0) + (info.UpCostDiamond > 0) + (info.UpCostGoldcoin > 0) == 1,
                     "cost exactly one currency at each level");
        subject.Must((info.UpCostTime > 0) == isBody, "take time to build only if it is a main body");
        // The last level of a facility other than the main body adds no rating. With a top level
        // of 5, levels 1 to 4 rate 1 to 4 and level 5 rates 4 again, while a main body's level 5
        // rates 5.
        subject.Must(info.Rating == level - (!isBody && level == facility.MaxLevel()), "be rated by its level");
        // A negative Capacity at level 0 marks a facility that admits nobody, so its other levels
        // are free of this rule.
        subject.Must(facility.LevelInfo[0].Capacity < 0 || info.Capacity != 0, "admit someone at each level");
    }
}

void CheckDistrict(const DistrictData& district) {
    using enum DistrictType;
    const Subject subject("districts", district.Id);
    // Only the last three digits of the type's number count: 3001 would pass and 3002 would not.
    subject.Must(ToInt(BodyOf(district).Type) % 1000 == 1, "begin with a main body");
    if (IsOneOf(district.Type, {Office, Plaza, TicketOffice, Lobby, PowerDistribution, ScreeningRoom2D}))
        subject.Must(BodyOf(district).InitLevel == 1, "be built from the start");

    float timeSaved = 0;
    for (const int id : district.FacilityIds) {
        CheckLevels(Facility(id), id == district.FacilityIds.front());
        timeSaved += Facility(id).LevelInfo.back().ReduceOtherQueueTime;
    }
    // This needs a second pass, since the saving is the sum over the whole district at top level.
    // If two facilities save 2 and 3, a queue time of 5 fails because nothing would be left of it,
    // and 6 passes.
    for (const int id : district.FacilityIds) {
        const float queueTime = Facility(id).LevelInfo.back().QueueTime;
        About(Facility(id)).Must(queueTime == 0 || queueTime > timeSaved, "take longer than its district saves");
    }
    if (IsScreeningRoom(district.Type))
        subject.Must(BodyOf(district).LevelInfo.at(1).TicketPrice >= kBaseTicketPrice, "charge at least 35 a ticket");
}

// Customers remember nothing, so every way must lead on, and end in the hall.
void FollowLines(const LevelData& cinema, FacilityType type, std::set<FacilityType> visited) {
    const LineData* line = cinema.GetLineDataByType(type);
    TableFile("TbLine").Must((line == nullptr) == (type == FacilityType::LobbyMainBody),
                             "lead on from everywhere but the hall, unlike " + EnumName(type));
    if (!line) return;
    Subject("TbLine", line->Id).Must(visited.insert(type).second, "not lead in a circle");
    for (const auto* choices : {&line->NextType, &line->SecondType, &line->ThirdType}) {
        for (const FacilityType next : *choices) {
            const FacilityData* target = cinema.GetDataByType(next);
            Subject("TbLine", line->Id)
                .Must(target && target->LevelInfo[0].Capacity >= 0, "lead to facilities with a Capacity");
            FollowLines(cinema, next, visited);
        }
    }
}

void CheckTraffic(const LevelData& cinema) {
    // The lookup gives one row for a type, so with two rows of the same type at least one of them
    // is not the row it returns.
    for (const LineData* line : cinema.LineList())
        Subject("TbLine", line->Id).Must(cinema.GetLineDataByType(line->Type) == line, "be the only line of its kind");
    for (const FacilityData* facility : cinema.FacilityList())
        if (facility->HasDataType(FacilityDataType::Traffic)) FollowLines(cinema, facility->Type, {});
}

// Buys whatever can be bought, with cash up to the office's cap, until nothing can.
class Walkthrough {
public:
    // All the opening bodies are raised before power is tested, because the district that supplies
    // it may come after one that uses it. The opening figures are taken before the loop, which
    // changes the levels they are read from.
    explicit Walkthrough(const LevelData& cinema) : cinema(cinema) {
        for (const DistrictData* district : cinema.DistrictList())
            if (BodyOf(*district).InitLevel > 0) Raise(BodyOf(*district));
        TableFile("districts").Must(SparePower() >= 0, "supply the power that a new cinema uses");
        startTips = Total(&FacilityLevelInfo::Tip);
        firstCap = CashCap();
        firstPrice = CheapestPurchase();
        // The exchange clears the flag and tests its old value, so passes repeat until one buys
        // nothing. It ends because each purchase raises a level and no level passes its maximum.
        for (bool hasBought = true; std::exchange(hasBought, false);)
            for (const FacilityData* facility : cinema.FacilityList())
                if (facility->DistrictData() && TryToRaise(*facility)) hasBought = true;
    }

    int LevelOf(const FacilityData& facility) const {
        return levels.contains(facility.Id) ? levels.at(facility.Id) : 0;
    }
    int Rating() const { return Total(&FacilityLevelInfo::Rating); }
    // The cash price of the cheapest thing that a new cinema can buy, if there is any.
    std::optional<int> FirstPrice() const { return firstPrice; }
    // What a new cinema's facilities tip in a game hour, and the cash cap of its first office.
    int StartTips() const { return startTips; }
    int FirstCap() const { return firstCap; }

private:
    // Tries each facility against the same opening levels, putting them back after each attempt.
    // Levels priced in diamonds or gold coins have no cash price and are passed over.
    std::optional<int> CheapestPurchase() {
        std::optional<int> cheapest;
        for (const FacilityData* facility : cinema.FacilityList()) {
            // This must come before the price is read, as it also makes sure that there is a next
            // level to index.
            if (!facility->DistrictData() || !IsAllowedByBody(*facility)) continue;
            const int price = facility->LevelInfo[LevelOf(*facility) + 1].UpCostCash;
            const std::map<int, int> before = levels;
            if (price > 0 && (!cheapest || price < *cheapest) && TryToRaise(*facility)) cheapest = price;
            levels = before;
        }
        return cheapest;
    }

    int Total(int FacilityLevelInfo::* figure) const {
        int total = 0;
        for (const auto& [id, level] : levels) total += AtLevel(Facility(id), level, figure);
        return total;
    }
    int SparePower() const { return Total(&FacilityLevelInfo::Power) - Total(&FacilityLevelInfo::CostPower); }
    int CashCap() const {
        const int officeLevel = LevelOf(Facility(cinema.GetMainBodyByType(DistrictType::Office)));
        return GameConfig::Instance()->GetOfficeMoneyMax(officeLevel);
    }

    // The next level's condition is compared with the body's present level: a level that asks for
    // 3 is refused while the body is at 2. A main body is compared with its own level.
    bool IsAllowedByBody(const FacilityData& facility) const {
        const int next = LevelOf(facility) + 1;
        return next <= facility.MaxLevel() &&
               facility.LevelInfo[next].PreDistrictLevel <= LevelOf(BodyOf(*facility.DistrictData()));
    }

    // Building a main body also brings in the rest of its district at their initial levels.
    // try_emplace leaves levels already recorded alone, the body's own among them. Bodies are told
    // apart by address, so pass the table's own row and not a copy.
    void Raise(const FacilityData& facility) {
        if (++levels[facility.Id] > 1 || &facility != &BodyOf(*facility.DistrictData())) return;
        for (const int id : facility.DistrictData()->FacilityIds) levels.try_emplace(id, Facility(id).InitLevel);
    }

    // Raises the facility by one level if rating, cash cap and power allow it, and otherwise
    // leaves the levels as they were. Prices in diamonds and gold coins are not weighed here.
    bool TryToRaise(const FacilityData& facility) {
        if (!IsAllowedByBody(facility)) return false;
        const FacilityLevelInfo& next = facility.LevelInfo[LevelOf(facility) + 1];
        // Cash cannot be saved beyond the cap, so a dearer level stays out of reach until the
        // office is raised.
        if (next.PreRank > Rating() || next.UpCostCash > CashCap()) return false;
        // A main body waits until its present level allows no more upgrades to the rest of its
        // district.
        if (&facility == &BodyOf(*facility.DistrictData()))
            for (const int id : facility.DistrictData()->FacilityIds)
                if (id != facility.Id && IsAllowedByBody(Facility(id))) return false;

        // Power is measured after the raise, because a new body can bring in facilities that use
        // or supply power too. If that leaves a shortage, the whole step is undone.
        const std::map<int, int> before = levels;
        Raise(facility);
        if (SparePower() >= 0) return true;
        levels = before;
        return false;
    }

    const LevelData& cinema;
    // Levels by facility id. A facility in an unbuilt district has no entry, which LevelOf reads
    // as 0.
    std::map<int, int> levels;
    std::optional<int> firstPrice;
    int startTips = 0, firstCap = 0;
};

void CheckTask(const TaskData& task, const LevelData& cinema, int topRating) {
    using enum TaskType;
    const Subject subject("TbTasks", task.Id);
    subject.Must(task.TaskType != AdTask && task.TargetCount >= 1, "be a main task with a target");
    if (task.TaskType == RateUpdate)
        subject.Must(task.TargetLevel <= topRating, "ask for a rating that can be reached");
    if (task.TaskType == ScheduleMovie)
        subject.Must(task.ScreeningRoomIndex >= 1 && task.TargetCount <= 24, "fit a room's timetable");
    // These kinds are not tied to a district, so the lookup below would not apply to them.
    if (IsOneOf(task.TaskType, {RateUpdate, ScheduleMovie, CustomerCount, UpdateAllFacility})) return;

    const DistrictData* district = cinema.GetDataByType(task.DistrictType);
    subject.Must(district, "name a district");
    if (IsOneOf(task.TaskType, {BuildMainBody, UpdateMainBody}))
        subject.Must(task.FacilityType == BodyOf(*district).Type, "name its district's main body");
    else
        subject.Must(district->Type != DistrictType::Office, "leave the office to main-body tasks");
    // UpdateFacility counts levels across the district, so three facilities of 5 levels allow a
    // target of 15. The other kinds count the facilities of the named type that can get to
    // TargetLevel, so two that can allow a target of 2.
    int reachable = 0;
    for (const int id : district->FacilityIds) {
        const FacilityData& facility = Facility(id);
        if (task.TaskType == UpdateFacility)
            reachable += facility.MaxLevel();
        else
            reachable += facility.Type == task.FacilityType && facility.MaxLevel() >= task.TargetLevel;
    }
    subject.Must(task.TargetCount <= reachable, "have a target that can be reached");
}

void CheckProgress(const LevelData& cinema, std::set<int>& customerTaskPositions) {
    const Walkthrough walkthrough(cinema);
    const std::optional<int> firstPrice = walkthrough.FirstPrice();
    Subject("TbLevels", cinema.Id)
        .Must(firstPrice && *firstPrice <= cinema.InitCashCount, "start with the cash for something to buy");
    // Earnings stop at the cap, so a cinema that opened above it would earn nothing until the player spent.
    Subject("TbLevels", cinema.Id)
        .Must(cinema.InitCashCount + walkthrough.StartTips() <= walkthrough.FirstCap(),
              fmt::format("start with room under its first cash cap of {} for its first hour's {} in tips",
                          walkthrough.FirstCap(), walkthrough.StartTips()));
    // Facilities outside the districts are exempt, as the walkthrough does not buy them.
    for (const FacilityData* facility : cinema.FacilityList())
        About(*facility).Must(!facility->DistrictData() || walkthrough.LevelOf(*facility) == facility->MaxLevel(),
                              "be able to reach its top level, within power, rating and the cash cap");
    // The rating reached in this cinema has to open the next one. The last cinema has no next row,
    // so nothing is tested for it.
    if (const LevelData* next = TableManager::TbLevels().GetOrDefault(cinema.Id + 1)) {
        const Subject subject("TbLevels", next->Id);
        subject.Must(next->UnlockRank > 0 && next->UnlockRank <= walkthrough.Rating(), "have a reachable UnlockRank");
        subject.Must(next->UnlockMovieCount > 0 && next->UnlockMovieCount <= Count(TableManager::TbMovies().DataList()),
                     "have a reachable UnlockMovieCount");
    }
    for (int position = 0; position < Count(cinema.TaskList()); ++position) {
        const TaskData& task = *cinema.TaskList()[position];
        CheckTask(task, cinema, walkthrough.Rating());
        if (task.TaskType == TaskType::CustomerCount)
            Subject("TbTasks", task.Id)
                .Must(customerTaskPositions.insert(position).second,
                      "stand where no other cinema counts customers, as they share the counters");
    }
}

// Tasks come one after another, and some ask for top levels that only diamonds buy, so the tasks pay for those.
void CheckDiamonds(const LevelData& cinema) {
    // Only this cinema's own tasks count towards its districts. Facilities outside the districts
    // are left out, and a negative cost counts as none.
    int given = 0, asked = 0;
    for (const TaskData* task : cinema.TaskList())
        if (task->RewardType == TaskRewardType::Diamond) given += task->RewardValue;
    for (const FacilityData* facility : cinema.FacilityList())
        if (facility->DistrictData())
            for (const FacilityLevelInfo& info : facility->LevelInfo) asked += std::max(info.UpCostDiamond, 0);
    const std::string rule =
        fmt::format("give cinema {} the {} diamonds of its districts' top levels", cinema.Id, asked);
    TableFile("TbTasks").Must(given >= asked, rule);
}

void CheckCinema(const LevelData& cinema) {
    const Subject subject("TbLevels", cinema.Id);
    subject.Must(cinema.LevelTask == Count(cinema.TaskList()),
                 fmt::format("have LevelTask {}", cinema.TaskList().size()));
    subject.Must(cinema.LevelTaskRewards.size() == 2, "have two LevelTaskRewards");
    subject.Must(TableManager::TbSeasonPassConfig().GetOrDefault(cinema.Id), "have a row in TbSeasonPassConfig");
    subject.Must(TableManager::TbExCash().GetOrDefault(cinema.Id), "have a row in TbExCash");
    subject.Must(!cinema.AdTaskList().empty(), "have a row in TbAdTasks");
    // Rises refuses equal neighbours as well as falling ones, so a repeated kind fails even when
    // the count is right.
    TableFile("districts")
        .Must(Count(cinema.DistrictList()) == kDistrictKinds && Rises(cinema.DistrictList(), &DistrictData::Type),
              "list each kind of district once, in order");
    for (const DistrictData* district : cinema.DistrictList()) CheckDistrict(*district);
    CheckTraffic(cinema);
}

const Check cinemas([](const Folders&) {
    // CheckProgress finds the next cinema by adding 1 to the id, which a gap in the numbers would
    // break.
    TableFile("TbLevels").Must(IsNumbered(TableManager::TbLevels(), 1), "number its rows from 1");
    std::set<int> customerTaskPositions;
    for (const LevelData& cinema : TableManager::TbLevels().DataList()) {
        CheckCinema(cinema);
        CheckProgress(cinema, customerTaskPositions);
        CheckDiamonds(cinema);
    }
    TableFile("TbCars").Must(TableManager::TbCars().GetOrDefault(10020), "have the tutorial's car, 10020");
    TableFile("TbPassengers").Must(TableManager::TbPassengers().DataList().size() >= 7, "have seven rows or more");
    TableFile("districts")
        .Must(TableManager::TbLevels().Item(0).GetDataByType(FacilityType::PlazaParkingLot)->InitLevel == 1,
              "start with a car park, for the tutorial");
});

}  // namespace
}  // namespace Content
