#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ranges>

#include "engine/picking/collider.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "playtest/command.h"
#include "playtest/hands.h"
#include "playtest/ui_probe.h"
#include "presentation/camera/camera_controller.h"
#include "progression/tasks/task_manager.h"
#include "simulation/buildings/gold_coin_building_controller.h"
#include "simulation/buildings/gold_coin_manager.h"
#include "simulation/buildings/single_facility.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/facilities/upgrade_rules.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "ui/management/building/upgrade_price.h"
#include "ui/management/special_buildings/special_building_reward_pop.h"

// A sensible player who spends no money and no time on videos: diamonds and gold coins go on what only they buy. It
// reads the game to make up its mind, and changes it by taps alone.
namespace Playtest {
namespace {

using namespace Pellix;

constexpr double kIdleSeconds = 1;
// After a chore that was due and came to nothing.
constexpr double kRetrySeconds = 20;
// A new district is worth saving for, at up to this many times the price of the cheapest upgrade.
constexpr float kNewDistrictAppeal = 3;
// A cinema is not left again sooner than this, so that going back and forth costs little of the play.
constexpr double kLeastStaySeconds = 90;
// Gold coins are fetched when a building is this full.
constexpr float kGoldCoinHarvest = 0.5f;

PellixDistrictsManager& Cinema() { return *PellixDistrictsManager::Current; }
PellixMoviesManager& Movies() { return *PellixMoviesManager::Instance(); }

bool CanPay(const PellixFacilityController& facility) {
    switch (UpgradePrice::Of(facility).currency) {
        case FacilityDataType::UpCostDiamond: return facility.IsUpdateDiamondEnough();
        case FacilityDataType::UpCostGoldCoin: return facility.IsUpdateGoldCoinEnough();
        default: return facility.IsUpdateCashEnough();
    }
}

bool IsOnOffer(const PellixFacilityController& facility) {
    if (facility.IsMainBody && Cinema().GetAllBuildingInBuilding() >= SaveRecord().BuildingWorkerMaxCount) return false;
    if (!facility.IsUpdateConditionEnough(true)) return false;
    // Diamonds and gold coins are not saved up for here: they come from elsewhere.
    if (!UpgradePrice::Of(facility).IsCash()) return CanPay(facility);
    return facility.DiscountedUpCostCash() <= std::max(CinemaRecord().cash, CinemaRecord().GetCashCap());
}

// None while it is still saving up. A level that only diamonds or gold coins buy comes first once it can be paid.
Ref<PellixFacilityController> NextPurchase() {
    Ref<PellixFacilityController> best;
    float bestScore = std::numeric_limits<float>::max();
    for (const auto& [id, facility] : Cinema().FacilityControllers) {
        const bool isNewDistrict = facility->IsMainBody && facility->Level == 0;
        const float score = UpgradePrice::Of(*facility).IsCash()
                                ? static_cast<float>(facility->UpCostCash()) / (isNewDistrict ? kNewDistrictAppeal : 1)
                                : 0;
        if (score >= bestScore || !IsOnOffer(*facility)) continue;
        best = facility;
        bestScore = score;
    }
    return best && CanPay(*best) ? best : nullptr;
}

bool Buy(Hands& hands, const PellixFacilityController& facility) {
    const int level = facility.Level;
    if (hands.IsOn("FacilityRefitPage")) {
        const std::vector<int>& ids = facility.District->TbDistrictData->FacilityIds;
        hands.Tap(fmt::format("selectBtn[{}]", std::ranges::find(ids, facility.FacilityId) - ids.begin()));
    }
    for (const char* button : {"upgradeBtn", "discountUpgradeBtn", "buildBtn", "discountBuildBtn"})
        if (hands.Tap(button)) break;
    if (hands.IsOn("CommonPop")) hands.Tap("CommonPop/btnOk");
    return facility.Level > level;
}

// Stays on a district's page for as long as the next purchase is there too.
int Upgrade(Hands& hands) {
    Ref<PellixFacilityController> facility = NextPurchase();
    const Ref<PellixDistrictController> district = facility->District;
    if (!hands.TapDistrict(district->DistrictId())) return 0;
    int bought = 0;
    for (; facility && facility->District == district && Buy(hands, *facility); facility = NextPurchase()) ++bought;
    return bought;
}

int ClaimTask(Hands& hands) {
    const int before = CinemaRecord().MaxNormalTaskIndex, waiting = PellixTaskManager::Current->HasCompletedTask();
    hands.Tap("MainPage/taskGet");
    hands.ReturnTo("MainPage");
    return CinemaRecord().MaxNormalTaskIndex > before || PellixTaskManager::Current->HasCompletedTask() < waiting;
}

int OpenBoxes(Hands& hands) {
    if (!hands.Tap("MainPage/btnShop")) return 0;
    int opened = 0;
    while (hands.ReturnTo("ShopPage") && (hands.Tap("ShopPage/btnFree") || hands.Tap("ShopPage/KeyButton")) &&
           hands.IsOn("ShopOpenBoxPage"))
        ++opened;
    return opened;
}

struct FreeHour {
    int room = 0, hour = 0;
};

std::optional<FreeHour> FindFreeHour() {
    for (const PellixScreeningRoomInfo& room : PellixScreeningRoomsManager::Current->Rooms())
        for (int hour = 0; room.IsUnlocked() && hour < Count(Movies().GetTimeTable(0)); ++hour)
            if (Movies().GetScheduledMovie(room.ScreeningRoomIndex, hour) <= 0)
                return FreeHour{room.ScreeningRoomIndex, hour};
    return std::nullopt;
}

// Every movie at its best time of day if that is free in any room; what is left over, wherever it fits.
int Schedule(Hands& hands) {
    const int before = Movies().GetScheduledMovieCount();
    if (!hands.Tap("MainPage/screeningRoomBtn")) return 0;
    for (int room = 1; Movies().HasUnscheduledMovie() && hands.Tap(fmt::format("tag{}", room)); ++room)
        if (hands.Tap("LoadBtn")) hands.Tap("CommonPop/btnOk");
    while (const std::optional<FreeHour> free = FindFreeHour())
        if (!hands.Tap(fmt::format("tag{}", free->room)) || !hands.Tap("movieCell") ||
            !hands.Tap(fmt::format("hour{}", free->hour)) || Movies().GetScheduledMovie(free->room, free->hour) <= 0)
            break;
    return Movies().GetScheduledMovieCount() - before;
}

// The wall begins with the movies that can be upgraded.
int UpgradeMovie(Hands& hands) {
    if (!hands.Tap("MainPage/movieBtn") || !hands.Tap("MovieListPage/movieBtn")) return 0;
    int stars = 0;
    for (; hands.Tap("movieUpgradeBtn"); ++stars) hands.Tap("CommonPop/btnOk");
    return stars;
}

bool GoTo(Hands& hands, int cinemaId) {
    const LevelData& cinema = TableManager::TbLevels().GetById(cinemaId);
    if (!hands.Tap("MainPage/btnSwitchLevel") || !hands.IsOn("PellixSwitchLevel")) return false;
    for (const Ref<GameObject>& name : FindAllVisible("PellixSwitchLevel/textName"))
        if (name->GetComponent<Text>()->PlainText() == Loc::GetText(cinema.NameIdt))
            return hands.Tap(*name->Parent()->Find("btnGo")) && SaveRecord().currentGameLevelID == cinemaId;
    return false;
}

// The save is only read here, so that looking adds nothing to it that the game would not.
const GameLevelRecordData* RecordOf(int cinemaId) {
    auto& records = SaveRecord().GameLevelRecord;
    return records ? records->Find(cinemaId) : nullptr;
}

int SingleLevelOf(const GameLevelRecordData& record, int facilityId) {
    if (!record.singleFacilityRecordDatas) return 0;
    for (const SingleFacilityRecordData& single : *record.singleFacilityRecordDatas)
        if (single.id == facilityId) return single.level;
    return 0;
}

bool IsTaskBoxOpen(const GameLevelRecordData& record) {
    const int* state = record.levelTaskRewardsState.Find(0);
    return state && *state != 0;
}

// A cinema's tasks, all done, give the rewards of its box on the level map.
bool HasTaskBoxToOpen(int cinemaId) {
    const GameLevelRecordData* record = RecordOf(cinemaId);
    return record && record->MaxNormalTaskIndex >= TableManager::TbLevels().GetById(cinemaId).LevelTask &&
           !IsTaskBoxOpen(*record);
}

bool HasAnyTaskBoxToOpen() {
    for (int id = 1; id <= SaveRecord().maxUnlockedGameLevelID; ++id)
        if (HasTaskBoxToOpen(id)) return true;
    return false;
}

int OpenTaskBoxes(Hands& hands) {
    if (!hands.Tap("MainPage/btnSwitchLevel") || !hands.IsOn("PellixSwitchLevel")) return 0;
    int opened = 0;
    while (hands.ReturnTo("PellixSwitchLevel") && hands.Tap("PellixSwitchLevel/getReward")) ++opened;
    return opened;
}

// Set for a sitting that keeps to the cinema at hand.
bool isStaying = false;

int MoveOn(Hands& hands) { return GoTo(hands, SaveRecord().maxUnlockedGameLevelID + 1); }

// How far a cinema has come, read from the save, whether it is loaded or not.
struct Standing {
    int districts = 0, districtsAtTop = 0, singles = 0, singlesAtTop = 0, tasks = 0, tasksClaimed = 0;
    bool isTaskBoxOpen = false;
    // The least that a cash purchase open to it now costs, or 0 when none is, and the cash it holds.
    int cheapestCash = 0, cash = 0;
    // Whether the diamonds and gold coins at hand buy one of the levels open to it now.
    bool canPayOtherwise = false;
    // Whether a district of it is being built, which will open more.
    bool isBuilding = false;

    bool IsFinished() const {
        return districtsAtTop == districts && singlesAtTop == singles && tasksClaimed == tasks && isTaskBoxOpen;
    }
    // Whether playing there brings it on by itself: a level that its own cash buys, a construction that will open
    // more, or tasks left. Without any, it waits for diamonds or gold coins, which come as well from anywhere else.
    bool HasPlayLeft() const { return cheapestCash > 0 || isBuilding || tasksClaimed < tasks; }
    // Counts another cinema's districts, single facilities and tasks in with these.
    void AddCounts(const Standing& other) {
        districts += other.districts, districtsAtTop += other.districtsAtTop;
        singles += other.singles, singlesAtTop += other.singlesAtTop;
        tasks += other.tasks, tasksClaimed += other.tasksClaimed;
    }
};

// As a cinema will stand once it loads; its save is left as it is.
UpgradeRules RulesOf(const LevelData& cinema) { return UpgradeRules::Away(SaveRecord(), cinema, DateTime::Now()); }

bool CanPayOtherwise(const FacilityLevelInfo& next) {
    return (next.UpCostDiamond > 0 && next.UpCostDiamond <= SaveRecord().diamond) ||
           (next.UpCostGoldcoin > 0 && next.UpCostGoldcoin <= SaveRecord().goldCoin);
}

// Counts a district in, and weighs what it has on offer now.
void AddDistrict(Standing& standing, const DistrictData& district, const UpgradeRules& rules) {
    bool isAtTop = true;
    for (const int id : district.FacilityIds) {
        const FacilityData& facility = TableManager::GetFacilityDataById(id);
        const int level = rules.LevelOf(facility);
        if (level >= facility.MaxLevel()) continue;
        isAtTop = false;
        if (!rules.IsConditionEnough(facility)) continue;
        const FacilityLevelInfo& next = facility.LevelInfo[level + 1];
        if (next.UpCostCash > 0 && (standing.cheapestCash == 0 || next.UpCostCash < standing.cheapestCash))
            standing.cheapestCash = next.UpCostCash;
        standing.canPayOtherwise = standing.canPayOtherwise || CanPayOtherwise(next);
    }
    ++standing.districts;
    standing.districtsAtTop += isAtTop;
    standing.isBuilding = standing.isBuilding || rules.IsBuilding(district);
}

void AddSingle(Standing& standing, const GameLevelRecordData& record, const FacilityData& facility) {
    ++standing.singles;
    const int level = SingleLevelOf(record, facility.Id);
    standing.singlesAtTop += level >= facility.MaxLevel();
    standing.canPayOtherwise =
        standing.canPayOtherwise || (level < facility.MaxLevel() && CanPayOtherwise(facility.LevelInfo[level + 1]));
}

Standing StandingOf(int cinemaId) {
    const LevelData& cinema = TableManager::TbLevels().GetById(cinemaId);
    const GameLevelRecordData fresh;
    const GameLevelRecordData* known = RecordOf(cinemaId);
    const GameLevelRecordData& record = known ? *known : fresh;
    Standing standing{.tasks = cinema.LevelTask,
                      .tasksClaimed = std::min(record.MaxNormalTaskIndex, cinema.LevelTask),
                      .isTaskBoxOpen = IsTaskBoxOpen(record),
                      .cash = known ? record.cash : cinema.InitCashCount};
    const UpgradeRules rules = RulesOf(cinema);
    for (const DistrictData* district : cinema.DistrictList()) AddDistrict(standing, *district, rules);
    for (const FacilityData* facility : cinema.FacilityList())
        if (!facility->DistrictData()) AddSingle(standing, record, *facility);
    return standing;
}

// Where play pays best: the cinema at hand while it has something to buy; else the highest unfinished cinema that
// has saved up for a purchase it can make now, or has one that the diamonds and gold coins at hand pay for; else the
// highest with play left: while the one at hand saves up, only if that is the highest open; once the one at hand is
// done or has no play left, whichever.
int BestCinema() {
    const int here = SaveRecord().currentGameLevelID, highest = SaveRecord().maxUnlockedGameLevelID;
    const Standing standing = StandingOf(here);
    if (!standing.IsFinished() && NextPurchase()) return here;
    const bool isDoneHere = standing.IsFinished() || !standing.HasPlayLeft();
    int fallback = here;
    for (int id = highest; id >= 1; --id) {
        if (id == here) continue;
        const Standing there = StandingOf(id);
        if (there.IsFinished()) continue;
        if ((there.cheapestCash > 0 && there.cheapestCash <= there.cash) || there.canPayOtherwise) return id;
        if (fallback == here && there.HasPlayLeft() && (isDoneHere || id == highest)) fallback = id;
    }
    return fallback;
}

int GoBack(Hands& hands) { return GoTo(hands, BestCinema()); }

// Needs a session for its taps in the world; set by the sitting.
Session* world = nullptr;

// Puts the camera over a building out in the world, and tells where on the screen its middle is.
std::optional<Vec2> LookAt(SpecialBuilding& building) {
    const Ref<BoxCollider> collider = building.Object().GetComponentInChildren<BoxCollider>();
    if (!collider) return std::nullopt;
    const Vec3 middle = collider->WorldBounds().Center();
    PellixCameraController::Instance()->DirectSet(middle, Camera::Main()->orthographicSize);
    world->Frame();
    return Camera::Main()->WorldToScreenPoint(middle);
}

// Taps a building out in the world, as tap-district does a district.
bool TapBuilding(Hands& hands, SpecialBuilding& building) {
    if (!hands.IsOn("MainPage")) return false;
    const std::optional<Vec2> middle = LookAt(building);
    if (!middle) return false;
    const Vec2 point = *middle;
    if (WorldSelectable::At(point).Get() != &building) return false;
    world->Tap(point);
    world->Wait(0.2);
    return !hands.IsOn("MainPage");
}

int NextSinglePrice(const PellixSingleFacilityController& single) {
    const FacilityData& facility = TableManager::GetFacilityDataById(single.id);
    return single.Level() >= facility.MaxLevel() ? 0 : facility.LevelInfo[single.Level() + 1].UpCostDiamond;
}

Ref<PellixSingleFacilityController> AffordableSingle() {
    for (const Ref<PellixSingleFacilityController>& single : PellixSingleFacilityManager::SingleFacilityControllers)
        if (const int price = NextSinglePrice(*single); price > 0 && price <= SaveRecord().diamond) return single;
    return nullptr;
}

int BuySingles(Hands& hands) {
    int bought = 0;
    while (const Ref<PellixSingleFacilityController> single = AffordableSingle()) {
        const int level = single->Level();
        if (!TapBuilding(hands, *single) || !hands.Tap("SingleFacilityUpgradePage/upgradeBtn")) break;
        hands.ReturnTo("MainPage");
        if (single->Level() == level) break;
        ++bought;
    }
    return bought;
}

const GoldCoinBuildingInfo* NextGoldCoinLevel(const PellixGoldCoinBuildingController& building) {
    const std::vector<GoldCoinBuildingInfo>& levels =
        TableManager::TbGoldCoinBuilding().GetById(building.id).BuildingInfo;
    const int level = SaveRecord().GetGoldCoinBuildingRecordData(building.id).level;
    return level + 1 < Count(levels) ? &levels[level] : nullptr;
}

bool CanPayGoldCoinLevel(const PellixGoldCoinBuildingController& building) {
    const GoldCoinBuildingInfo* next = NextGoldCoinLevel(building);
    if (!next) return false;
    return next->CostType == BuildingCostType::Cash ? CinemaRecord().cash >= next->CostValue
                                                    : SaveRecord().diamond >= next->CostValue;
}

bool IsWorthHarvesting(const PellixGoldCoinBuildingController& building) {
    const GoldCoinBuildingRecordData& record = SaveRecord().GetGoldCoinBuildingRecordData(building.id);
    if (record.level == 0 || record.goldCoin < 1) return false;
    const auto capacity = static_cast<float>(PellixGoldCoinManager::GetGoldCoinCapacityMax(building.id, record.level));
    return record.goldCoin >= capacity * kGoldCoinHarvest;
}

bool HasGoldCoinChore() {
    return std::ranges::any_of(PellixGoldCoinManager::GoldCoinBuildingControllers, [](const auto& building) {
        return building->Object().IsActiveInHierarchy() &&
               (CanPayGoldCoinLevel(*building) || IsWorthHarvesting(*building));
    });
}

// Fetches the coins of the buildings that are full enough, and builds or raises those that can be paid for.
int TendGoldCoins(Hands& hands) {
    int done = 0;
    for (const Ref<PellixGoldCoinBuildingController>& building : PellixGoldCoinManager::GoldCoinBuildingControllers) {
        if (!building->Object().IsActiveInHierarchy()) continue;
        GoldCoinBuildingRecordData& record = SaveRecord().GetGoldCoinBuildingRecordData(building->id);
        if (IsWorthHarvesting(*building)) {
            const int before = SaveRecord().goldCoin;
            const Ref<GameObject> bubble = building->Object().FindDescendant("btnOk");
            if (bubble && LookAt(*building)) hands.Tap(*bubble);
            hands.ReturnTo("MainPage");
            done += SaveRecord().goldCoin > before;
        }
        while (CanPayGoldCoinLevel(*building)) {
            const int level = record.level;
            if (!TapBuilding(hands, *building) || !(hands.Tap("btnBuy") || hands.Tap("discountUpgradeBtn")) ||
                record.level == level) {
                hands.ReturnTo("MainPage");
                break;
            }
            hands.ReturnTo("MainPage");
            ++done;
        }
    }
    return done;
}

struct Chore {
    const char* name;
    bool (*isDue)();
    // From the main page. Tells how many things it got done.
    int (*run)(Hands&);
    // Whether it brings the cinema nearer its finish (a level of a district or single facility, a task, a task box),
    // and so ends a wait. The free box comes every 20 minutes of clock and the shows for the movies it brings follow
    // it: counting those would cap every wait at 20 minutes.
    bool isProgress;
};

// Most urgent first.
constexpr Chore kChores[] = {
    {"tasks", [] { return PellixTaskManager::Current->HasCompletedTask() > 0; }, ClaimTask, true},
    {"boxes", [] { return SaveRecord().HasBoxToOpen(); }, OpenBoxes, false},
    {"shows", [] { return Movies().HasUnscheduledMovie() && FindFreeHour(); }, Schedule, false},
    {"movie_stars", [] { return Movies().HasCanUpgradeMovies(); }, UpgradeMovie, false},
    {"task_boxes", HasAnyTaskBoxToOpen, OpenTaskBoxes, true},
    {"moves", [] { return !isStaying && PellixGameLevelManager::Instance()->HasNewGameLevel(); }, MoveOn, false},
    {"upgrades", [] { return static_cast<bool>(NextPurchase()); }, Upgrade, true},
    {"singles", [] { return static_cast<bool>(AffordableSingle()); }, BuySingles, true},
    {"coin_buildings", HasGoldCoinChore, TendGoldCoins, false},
    {"returns", [] { return !isStaying && BestCinema() != SaveRecord().currentGameLevelID; }, GoBack, false},
};
constexpr int kReturns = std::size(kChores) - 1;

// Whether nothing is left to finish: the cinema at hand for a sitting that keeps to it, else every cinema.
bool IsAllFinished() {
    if (isStaying) return StandingOf(SaveRecord().currentGameLevelID).IsFinished();
    return std::ranges::all_of(TableManager::TbLevels().DataList(),
                               [](const LevelData& cinema) { return StandingOf(cinema.Id).IsFinished(); });
}

// One stretch of play, and its tally.
class Sitting {
public:
    explicit Sitting(Session& session) : session(session), hands(session) { world = &session; }

    // Stops early as the lesson of that phase begins, and leaves it running.
    void Play(double seconds, std::string untilLesson) {
        hands.LeaveLesson(std::move(untilLesson));
        while (Time::RealTime() < start + seconds) {
            hands.ReturnTo("MainPage");
            if (hands.IsLeftLessonPlaying()) return;
            if (!firstPurchase && NextPurchase()) firstPurchase = Time::RealTime() - start;
            if (!DoNextChore()) session.Wait(kIdleSeconds);
            // Once all is finished there is nothing left to wait for.
            if (!isAllFinished) longestWait = std::max(longestWait, Time::RealTime() - lastProgress);
        }
        hands.ReturnTo("MainPage");
    }

    std::string Summary() const {
        std::string deeds;
        for (int i = 0; i < Count(kChores); ++i) deeds += fmt::format(R"("{}":{},)", kChores[i].name, done[i]);
        Standing all;
        std::vector<int> finished;
        for (const LevelData& cinema : TableManager::TbLevels().DataList()) {
            if (cinema.Id > SaveRecord().maxUnlockedGameLevelID) continue;
            const Standing one = StandingOf(cinema.Id);
            if (one.IsFinished()) finished.push_back(cinema.Id);
            all.AddCounts(one);
        }
        deeds += fmt::format(
            R"("districts_at_top":{},"districts":{},"singles_at_top":{},"singles":{},"tasks_claimed":{},"tasks":{},)"
            R"("gold_coins":{},"finished":[{}],)",
            all.districtsAtTop, all.districts, all.singlesAtTop, all.singles, all.tasksClaimed, all.tasks,
            SaveRecord().goldCoin, fmt::join(finished, ","));
        return fmt::format(
            R"({{"seconds":{:.0f},{}"longest_wait":{:.0f},"first_purchase":{},"cinema":{},"rooms":{},"rating":{:.0f},)"
            R"("income_a_day":{:.0f},"cash":{},"diamonds":{},"movies":{}}})",
            Time::RealTime() - start, deeds, longestWait,
            firstPurchase ? fmt::format("{:.0f}", *firstPurchase) : std::string("null"),
            SaveRecord().currentGameLevelID, PellixScreeningRoomsManager::Current->GetUnlockedScreeningRoomCount(),
            CinemaTotal(FacilityDataType::Rating), Cinema().GetTotalProfitPerDay(), CinemaRecord().cash,
            SaveRecord().diamond, Count(Movies().UnlockedMovieIds));
    }

private:
    bool DoNextChore() {
        for (int i = 0; i < Count(kChores); ++i) {
            if (SaveRecord().currentGameLevelID != cinemaAtHand) {
                cinemaAtHand = SaveRecord().currentGameLevelID;
                arrived = Time::RealTime();
            }
            if (i == kReturns && Time::RealTime() < arrived + kLeastStaySeconds) continue;
            if (Time::RealTime() < retryAt[i] || !kChores[i].isDue()) continue;
            const int deeds = kChores[i].run(hands);
            if (deeds > 0) {
                done[i] += deeds;
                if (kChores[i].isProgress) {
                    lastProgress = Time::RealTime();
                    isAllFinished = IsAllFinished();
                }
            } else {
                retryAt[i] = Time::RealTime() + kRetrySeconds;
            }
            return true;
        }
        return false;
    }

    Session& session;
    Hands hands;
    const double start = Time::RealTime();
    double lastProgress = start, longestWait = 0;
    bool isAllFinished = IsAllFinished();
    int cinemaAtHand = SaveRecord().currentGameLevelID;
    double arrived = start;
    // How soon there was something to buy.
    std::optional<double> firstPurchase;
    std::array<int, std::size(kChores)> done{};
    std::array<double, std::size(kChores)> retryAt{};
};

const Command autoplay("autoplay", [](Session& session, Arguments& arguments) {
    const double seconds = arguments.Number();
    std::string word = arguments.IsEmpty() ? "" : arguments.Word();
    isStaying = word == "stay";
    if (isStaying) word = arguments.IsEmpty() ? "" : arguments.Word();
    std::string untilLesson;
    if (word == "until")
        untilLesson = arguments.Word();
    else if (!word.empty())
        throw Failure(fmt::format("autoplay takes S [stay] [until PHASE], not {}", word));
    Sitting sitting(session);
    sitting.Play(seconds, untilLesson);
    session.Report(sitting.Summary());
});

const Command whereNext("where-next", [](Session& session, Arguments&) {
    session.Report(fmt::format(R"({{"cinema":{}}})", BestCinema()));
});

}  // namespace
}  // namespace Playtest
