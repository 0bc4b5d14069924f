/*
 * Measures the running cinema and pushes it along: it reports figures, upgrades and builds, fills
 * the schedule, keeps up a crowd and taps districts. Cinema makes its check before it hands out
 * the districts, and District builds on it to find one by number. The crowd outlasts its command,
 * as a hook tops it up on later frames.
 */
#include <unistd.h>

#include <fstream>

#include "engine/core/random.h"
#include "engine/picking/collider.h"
#include "engine/render/camera.h"
#include "engine/text/format.h"
#include "engine/time/time.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "playtest/world.h"
#include "presentation/camera/camera_controller.h"
#include "simulation/customers/customers_manager.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "simulation/screening_rooms/screening_rooms_manager.h"
#include "simulation/vehicles/vehicles_manager.h"
#include "tutorial/guide_manager.h"

namespace Playtest {
namespace {

using namespace Pellix;

PellixDistrictsManager& Cinema() {
    RequireCinema();
    return *PellixDistrictsManager::Current;
}

// Takes the next argument as the number, cut to a whole one. Find returns a pointer to the holder,
// null when there is none, hence the two stars.
PellixDistrictController& District(Arguments& arguments) {
    const int id = TruncToInt(arguments.Number());
    if (const auto* district = Cinema().DistrictControllers.Find(id)) return **district;
    throw Failure(Format("this cinema has no district {0}", id));
}

// The first two figures of statm are the total and the resident size in pages; the first is read
// just to get past it. With pages of 4096 bytes, 25600 resident pages make 100 MB. If the file
// cannot be read the answer is 0.
double ResidentMegabytes() {
    double pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// Half come through the entrances and half straight into the hall: the ticket office alone could not fill a cinema.
void TopUpCrowd(int size) {
    constexpr int kMostPerFrame = 50;
    PellixCustomersManager& customers = *PellixCustomersManager::Instance();
    if (!PellixGameLevelManager::isLevelLoaded || customers.CustomerCount() >= size) return;
    const auto& districts = Cinema().DistrictControllers;
    // Counts tries, not arrivals, so the loop ends even when no place is free. Filling 120 from
    // none takes at least three frames: 50, 50 and 20.
    for (int added = 0; added < kMostPerFrame && customers.CustomerCount() < size; ++added) {
        const DistrictType where = Random::Range(0, 2) == 0 ? DistrictType::Plaza : DistrictType::Lobby;
        PellixFacilityController& facility = *districts.at(CinemaRow().GetDataByType(where)->Id)->MainBodyController;
        if (const auto point = facility.GetPoint())
            customers.Spawn({point->Position(), point->Forward(), facility.FacilityId});
    }
}

const Command ready("ready", [](Session& session, Arguments&) {
    if (!session.RunUntil(&IsCinemaReady, 60)) throw Failure("the game is still loading after 60 s");
});

const Command stats("stats", [](Session& session, Arguments&) {
    // Without a cinema the customers and vehicles count as 0, so the command can answer while the
    // game loads.
    const bool isLoaded = PellixGameLevelManager::isLevelLoaded;
    session.Report(
        Format(R"({{"frames":{0},"customers":{1},"vehicles":{2},"objects":{3},"errors":{4},"rss_mb":{5:F1}}})",
               Time::FrameCount(), isLoaded ? PellixCustomersManager::Instance()->CustomerCount() : 0,
               isLoaded ? PellixVehiclesManager::Instance()->VehicleCount() : 0, Scenes::ObjectCount(),
               Log::ErrorCount(), ResidentMegabytes()));
});

// Where the customers are: how many hold a place at each facility, and each room's audience.
const Command visitors("visitors", [](Session& session, Arguments&) {
    // The JSON is joined by hand: a comma goes before each entry but the first, and facilities
    // without customers are left out.
    std::string places, audiences;
    for (const auto& [id, facility] : Cinema().FacilityControllers)
        if (const int count = facility->TotalCustomerCount(); count > 0)
            places += Format(R"({0}"{1}":{2})", places.empty() ? "" : ",", facility->Name(), count);
    for (const PellixScreeningRoomInfo& room : PellixScreeningRoomsManager::Current->Rooms())
        audiences += Format("{0}{1}", audiences.empty() ? "" : ",", room.LastCustomerCount);
    session.Report(Format(R"({{"time":"{0:D2}:{1:D2}","cash":{2},"audiences":[{3}],"places":{{{4}}}}})",
                          SaveRecord().GameHour, SaveRecord().GameMinute, CinemaRecord().cash, audiences, places));
});

const Command maxOut("max-out", [](Session& session, Arguments&) {
    Cinema().UpdateAllFacilityToMaxLevel();
    session.Frame();
});

// Starts a district's next construction, free of charge and of conditions.
const Command build("build", [](Session&, Arguments& arguments) {
    PellixDistrictController& district = District(arguments);
    const PellixFacilityController& mainBody = *district.MainBodyController;
    if (mainBody.IsMaxLevel() || district.IsBuilding()) throw Failure("the district cannot be built any higher now");
    district.Record->SetFacilityLevel(mainBody.FacilityId, mainBody.Level + 1);
    district.Building(mainBody.Level + 1);
});

// Gains every movie, and fills the open rooms' empty hours with them, from the next hour on.
const Command fillSchedule("fill-schedule", [](Session&, Arguments&) {
    // Called for its check alone, before the rooms are read through Current.
    Cinema();
    PellixMoviesManager& movies = *PellixMoviesManager::Instance();
    movies.GainAllMovie();
    std::vector<int> spare = movies.UnlockedMovieIds;
    // A Clock of 0 or more is taken to mean that the movie has its hour already, so what stays is
    // free to place.
    std::erase_if(spare, [&](int id) { return movies.GetMovieRecordData(id)->GetCurrentGameLevelData().Clock >= 0; });
    for (int ahead = 1; ahead <= 24; ++ahead) {
        // Wraps at midnight: at 22 the hours run 23, 0, 1 and on, and the current hour comes last,
        // 24 ahead.
        const int hour = (SaveRecord().GameHour + ahead) % 24;
        for (const PellixScreeningRoomInfo& room : PellixScreeningRoomsManager::Current->Rooms()) {
            if (spare.empty() || !room.IsUnlocked() || movies.GetScheduledMovie(room.ScreeningRoomIndex, hour) > 0)
                continue;
            // Each spare movie is used once; when they run out, the remaining hours stay empty.
            movies.ScheduleMovie(room.ScreeningRoomIndex, hour, spare.back());
            spare.pop_back();
        }
    }
    movies.SortingMovies();
});

const Command crowd("crowd", [](Session& session, Arguments& arguments) {
    RequireReady("crowd");
    static int size = -1;
    // The hook is added once, while size is still -1; later calls just change the static that it
    // reads. Setting size to 0 or more afterwards is what keeps a second hook from being added.
    if (size < 0) session.onFrame.Add([] { TopUpCrowd(size); });
    size = std::max(0, TruncToInt(arguments.Number()));
    // The result is not looked at: a crowd still short after 10 s is no failure, and the hook goes
    // on filling it.
    session.RunUntil([] { return PellixCustomersManager::Instance()->CustomerCount() >= size; }, 10);
});

const Command tapDistrict("tap-district", [](Session& session, Arguments& arguments) {
    PellixDistrictController& district = District(arguments);
    if (!session.RunUntil(&PellixUIManager::IsInputOn, 10)) throw Failure("input stays off");
    // A lesson that points at it holds the camera and lights the district where it takes the tap, over its flag: a
    // player taps it there.
    const PellixGuideManager& guide = *PellixGuideManager::Instance();
    if (const Ref<RectTransform> spot = guide.Target(); spot && guide.PointedAt().Get() == &district.Object())
        return session.Tap(spot->ScreenRect().Center());
    const Vec3 middle = district.Object().GetComponentInChildren<BoxCollider>()->WorldBounds().Center();
    PellixCameraController::Instance()->DirectSet(middle, Camera::Main()->orthographicSize);
    // Lets the camera's move take effect before the point is worked out on the screen.
    session.Frame();
    const Vec2 point = Camera::Main()->WorldToScreenPoint(middle);
    if (WorldSelectable::At(point).Get() != &district) throw Failure("something else in the world would get the tap");
    session.Tap(point);
});

}  // namespace
}  // namespace Playtest
