/*
 * Opens building and movie pages on the data of the running game. Each sample pairs a page name
 * with a function that opens that page. The building samples find a district's controller by its
 * type and hand it to the page once it is open, while the movie samples set a shared selection
 * first and open the page second.
 */
#include "data/settings/ui_config.h"
#include "framework/ui/ui_manager.h"
#include "playtest/command.h"
#include "simulation/districts/district_controller.h"
#include "simulation/districts/districts_manager.h"
#include "simulation/facilities/facility_controller.h"
#include "simulation/game/current.h"
#include "simulation/movies/movies_manager.h"
#include "ui/management/building/building_worker_page.h"
#include "ui/management/building/district_build_page.h"
#include "ui/management/building/facility_refit_page.h"
#include "ui/management/building/office_page.h"
#include "ui/management/movies/movie_list_page.h"

using namespace Pellix;

namespace Playtest {
namespace {

Ref<PellixDistrictController> DistrictOf(DistrictType type) {
    return PellixDistrictsManager::Current->DistrictControllers.at(CinemaRow().GetDataByType(type)->Id);
}

void OpenForFirstMovie(const Template& page) {
    // The page gets no movie as an argument, so the selection is set before it opens. The id taken
    // is the last in the unlocked list, which must not be empty.
    PellixMovieListPage::SelectMovieId = PellixMoviesManager::Instance()->UnlockedMovieIds.back();
    PellixUIManager::Open(page);
}

const PageSample refit("FacilityRefitPage", [] {
    PellixUIManager::Open<PellixFacilityRefitPage>(UIConfig::Instance()->FacilityRefitPage)
        ->Init(DistrictOf(DistrictType::ScreeningRoom2D), false);
});

const PageSample build("DistrictBuildPage", [] {
    PellixUIManager::Open<PellixDistrictBuildPage>(UIConfig::Instance()->DistrictBuildPage)
        ->Init(DistrictOf(DistrictType::Arcade));
});

const PageSample office("OfficePage", [] {
    PellixUIManager::Open<PellixOfficePage>(UIConfig::Instance()->OfficePage)->Init(DistrictOf(DistrictType::Office));
});

const PageSample queue("BuildingWorkerPage", [] {
    const Ref<PellixDistrictController> site = DistrictOf(DistrictType::Bar);
    // The floor of 1 matters for a level of 0, which would otherwise be passed on as it is; a
    // level of 3 stays 3.
    site->Building(std::max(1, site->MainBodyController->Level));
    PellixUIManager::Open<PellixBuildingWorkerPage>(UIConfig::Instance()->BuildingWorkerPage)->SetController(site);
});

const PageSample movie("MovieInfoPage", [] { OpenForFirstMovie(UIConfig::Instance()->MovieInfoPage); });
const PageSample elite("MovieChangeElitePage", [] { OpenForFirstMovie(UIConfig::Instance()->MovieChangeElitePage); });

}  // namespace
}  // namespace Playtest
