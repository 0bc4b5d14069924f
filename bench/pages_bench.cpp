#include <benchmark/benchmark.h>

#include "engine/ui/ui.h"
#include "playtest/command.h"
#include "playtest/ui_probe.h"

namespace {

using namespace Engine;

// A process holds one game, so run each of these alone. With the frame that lays the page out; the target is 16 ms.
void FirstOpening(benchmark::State& state, const std::string& page) {
    Playtest::Session session({.skipTutorial = true});
    session.Run("ready\nfill-schedule\nwait 1");
    for (auto _ : state) {
        Playtest::PageSample::Open(page);
        session.Frame();
    }
}

const bool registered = [] {
    for (const std::string page : {"FacilityRefitPage", "DistrictBuildPage", "OfficePage", "BuildingWorkerPage",
                                   "MovieSchedulePage", "MovieListPage", "MovieInfoPage", "ScreeningRoomInfoPage"})
        benchmark::RegisterBenchmark(("FirstOpening/" + page).c_str(), FirstOpening, page)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// Paying, the new model, the save, the page's refresh and the next frame. The target is 8 ms.
void UpgradeFacility(benchmark::State& state) {
    Playtest::Session session({.skipTutorial = true});
    session.Run("ready\ntap district:1003\nwait 1");
    const Ref<Button> upgrade = Playtest::FindVisible("upgradeBtn")->GetComponent<Button>();
    for (auto _ : state) {
        upgrade->Press();
        session.Frame();
    }
}
BENCHMARK(UpgradeFacility)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
