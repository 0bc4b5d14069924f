#include <fmt/format.h>

#include "engine/time/time.h"
#include "engine/ui/ui.h"
#include "framework/language/loc.h"
#include "playtest/command.h"
#include "playtest/hands.h"
#include "playtest/ui_probe.h"
#include "progression/tasks/task_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "ui/management/building/upgrade_price.h"

// A sensible player who spends no money, no diamonds and no time on videos. It reads the game to make up its mind,
// and changes it by taps alone.
namespace Playtest {
namespace {

using namespace Pellix;

constexpr double kIdleSeconds = 1;
// After a chore that was due and came to nothing.
constexpr double kRetrySeconds = 20;
// A new district is worth saving for, at up to this many times the price of the cheapest upgrade.
constexpr float kNewDistrictAppeal = 3;

PellixDistrictsManager& Cinema() { return *PellixDistrictsManager::Current; }
PellixMoviesManager& Movies() { return *PellixMoviesManager::Instance(); }

bool IsOnOffer(const PellixFacilityController& facility) {
    if (facility.IsMainBody && Cinema().GetAllBuildingInBuilding() >= SaveRecord().BuildingWorkerMaxCount) return false;
    const bool canBeSavedFor =
        facility.DiscountedUpCostCash() <= std::max(CinemaRecord().cash, CinemaRecord().GetCashCap());
    return canBeSavedFor && UpgradePrice::Of(facility).IsCash() && facility.IsUpdateConditionEnough(true);
}

// None while it is still saving up.
Ref<PellixFacilityController> NextPurchase() {
    Ref<PellixFacilityController> best;
    float bestScore = std::numeric_limits<float>::max();
    for (const auto& [id, facility] : Cinema().FacilityControllers) {
        const bool isNewDistrict = facility->IsMainBody && facility->Level == 0;
        const float score = static_cast<float>(facility->UpCostCash()) / (isNewDistrict ? kNewDistrictAppeal : 1);
        if (score >= bestScore || !IsOnOffer(*facility)) continue;
        best = facility;
        bestScore = score;
    }
    return best && best->IsUpdateCashEnough() ? best : nullptr;
}

bool Buy(Hands& hands, const PellixFacilityController& facility) {
    const int level = facility.Level;
    if (hands.IsOn("FacilityRefitPage")) {
        const std::vector<int>& ids = facility.District->TbDistrictData->FacilityIds;
        hands.Tap(fmt::format("selectBtn[{}]", std::ranges::find(ids, facility.FacilityId) - ids.begin()));
    }
    for (const char* button : {"upgradeBtn", "discountUpgradeBtn", "buildBtn", "discountBuildBtn"})
        if (hands.Tap(button)) break;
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

int MoveOn(Hands& hands) {
    const LevelData& next = TableManager::TbLevels().GetById(SaveRecord().maxUnlockedGameLevelID + 1);
    if (!hands.Tap("MainPage/btnSwitchLevel") || !hands.IsOn("PellixSwitchLevel")) return 0;
    for (const Ref<GameObject>& name : FindAllVisible("PellixSwitchLevel/textName"))
        if (name->GetComponent<Text>()->PlainText() == Loc::GetText(next.NameIdt))
            return hands.Tap(*name->Parent()->Find("btnGo"));
    return 0;
}

struct Chore {
    const char* name;
    bool (*isDue)();
    // From the main page. Tells how many things it got done.
    int (*run)(Hands&);
};

// Most urgent first.
constexpr Chore kChores[] = {
    {"tasks", [] { return PellixTaskManager::Current->HasCompletedTask() > 0; }, ClaimTask},
    {"boxes", [] { return SaveRecord().HasBoxToOpen(); }, OpenBoxes},
    {"shows", [] { return Movies().HasUnscheduledMovie() && FindFreeHour(); }, Schedule},
    {"movie_stars", [] { return Movies().HasCanUpgradeMovies(); }, UpgradeMovie},
    {"moves", [] { return PellixGameLevelManager::Instance()->HasNewGameLevel(); }, MoveOn},
    {"upgrades", [] { return static_cast<bool>(NextPurchase()); }, Upgrade},
};

// One stretch of play, and its tally.
class Sitting {
public:
    explicit Sitting(Session& session) : session(session), hands(session) {}

    void Play(double seconds) {
        while (Time::RealTime() < start + seconds) {
            hands.ReturnTo("MainPage");
            if (!firstPurchase && NextPurchase()) firstPurchase = Time::RealTime() - start;
            if (!DoNextChore()) session.Wait(kIdleSeconds);
            longestWait = std::max(longestWait, Time::RealTime() - lastDeed);
        }
        hands.ReturnTo("MainPage");
    }

    std::string Summary() const {
        std::string deeds;
        for (int i = 0; i < Count(kChores); ++i) deeds += fmt::format(R"("{}":{},)", kChores[i].name, done[i]);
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
            if (Time::RealTime() < retryAt[i] || !kChores[i].isDue()) continue;
            const int deeds = kChores[i].run(hands);
            if (deeds > 0) {
                done[i] += deeds;
                lastDeed = Time::RealTime();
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
    double lastDeed = start, longestWait = 0;
    // How soon there was something to buy.
    std::optional<double> firstPurchase;
    std::array<int, std::size(kChores)> done{};
    std::array<double, std::size(kChores)> retryAt{};
};

const Command autoplay("autoplay", [](Session& session, Arguments& arguments) {
    Sitting sitting(session);
    sitting.Play(arguments.Number());
    session.Report(sitting.Summary());
});

}  // namespace
}  // namespace Playtest
