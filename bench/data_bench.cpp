#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "data/config/table_manager.h"
#include "data/save/record_manager.h"
#include "data/storage/io_utils.h"
#include "engine/storage/storage.h"
#include "playtest/session.h"
namespace {

using namespace Pellix;

// A process holds one game, so run each of these alone. The target is 20 ms.
void LoadAllTables(benchmark::State& state) {
    Playtest::Session session;
    for (auto _ : state) TableManager::Init();
}
BENCHMARK(LoadAllTables)->Iterations(50)->Unit(benchmark::kMillisecond);

// A real late game, kept as it stood after 40 hours of autoplay in hour-long sittings two hours apart: the third
// cinema nearly finished, the first two left as autoplay moved on. Run from the repository's root.
constexpr const char* kLateGame = "tests/fixtures/saves/late_game.json";

// A save, with the frame in which the cloud mirror is written. The target is 1.5 ms. The save's own part and its
// frame's are counted apart, in real milliseconds. Back to back, each save meets the stores' threads still at work
// on the last.
void SaveLateGameWith(benchmark::State& state, bool isApart) {
    Playtest::Session session({.record = kLateGame});
    session.Run("ready");
    using Clock = std::chrono::steady_clock;
    Clock::duration saving{}, framing{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        PellixRecordManager::Instance()->Save();
        const Clock::time_point saved = Clock::now();
        session.Frame();
        saving += saved - start;
        framing += Clock::now() - saved;
        // As in play, where saves come seconds apart: the threads that write and sync behind the frame are done.
        if (isApart) {
            state.PauseTiming();
            Storage::SaveWriter().Finish();
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            state.ResumeTiming();
        }
    }
    const auto milliseconds = [&](Clock::duration total) {
        return benchmark::Counter(std::chrono::duration<double, std::milli>(total).count(),
                                  benchmark::Counter::kAvgIterations);
    };
    state.counters["save_ms"] = milliseconds(saving);
    state.counters["frame_ms"] = milliseconds(framing);
    state.counters["bytes"] = static_cast<double>(IOUtils::SerializeObject(*PellixRecordManager::Data()).size());
}
void SaveLateGame(benchmark::State& state) { SaveLateGameWith(state, false); }
BENCHMARK(SaveLateGame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);
void SaveLateGameApart(benchmark::State& state) { SaveLateGameWith(state, true); }
BENCHMARK(SaveLateGameApart)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same frames without the save, which the save is measured against.
void FrameOfLateGame(benchmark::State& state) {
    Playtest::Session session({.record = kLateGame});
    session.Run("ready");
    for (auto _ : state) session.Frame();
}
BENCHMARK(FrameOfLateGame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
