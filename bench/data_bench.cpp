#include <benchmark/benchmark.h>

#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "data/storage/io_utils.h"
#include "playtest/session.h"
#include "simulation/movies/movies_manager.h"
namespace {

using namespace Pellix;

// Every cinema built out, every movie owned and scheduled in each, and every collectible found.
void MakeLateGame(RecordData& record) {
    for (const FacilityData& facility : TableManager::TbFacilities().DataList())
        if (const DistrictData* district = facility.DistrictData())
            record.GetDistrictRecordDataByID(district->Id).SetFacilityLevel(facility.Id, facility.MaxLevel());
    PellixMoviesManager::Instance()->GainAllMovie();
    for (const LevelData& cinema : TableManager::TbLevels().DataList()) {
        for (const SeasonPassRewardData* step : cinema.SeasonPassRewardList())
            record.GetGameLevelRecordData(cinema.Id).FreeSeasonReward.Claim(step->Level);
        for (auto& [id, movie] : record.MovieRecordData) movie.GetGameLevelData(cinema.Id);
    }
    for (const EliteManagerData& manager : TableManager::TbEliteManager().DataList())
        record.HireEliteManager(manager.Id);
    for (const CollectionData& item : TableManager::TbCollection().DataList()) record.UnlockCollection(item.Id);
}

// A process holds one game, so run each of these alone. The target is 20 ms.
void LoadAllTables(benchmark::State& state) {
    Playtest::Session session;
    for (auto _ : state) TableManager::Init();
}
BENCHMARK(LoadAllTables)->Iterations(50)->Unit(benchmark::kMillisecond);

// With the frame in which the cloud mirror is written. The target is 3 ms.
void SaveLateGame(benchmark::State& state) {
    Playtest::Session session({.skipTutorial = true});
    session.Run("ready");
    MakeLateGame(*PellixRecordManager::Data());
    for (auto _ : state) {
        PellixRecordManager::Instance()->Save();
        session.Frame();
    }
    state.counters["bytes"] = static_cast<double>(IOUtils::SerializeObject(*PellixRecordManager::Data()).size());
}
BENCHMARK(SaveLateGame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
