#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

#include "app/game.h"
#include "engine/assets/resources.h"
#include "engine/scene/loop.h"
#include "presentation/crowd/bake.h"

namespace CrowdAnimation {
namespace {

double Milliseconds(auto work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Far more than the game ever asks at once: every clip of every character, in one frame. A bake is never repeated, so
// this can run only once.
void BakeEveryCharacter(benchmark::State& state) {
    Resources::Mount(App::Game::ContentFolder());
    std::vector<std::shared_ptr<CharacterAsset>> characters;
    for (const std::string& address : Resources::Addresses("people/"))
        if (const NodePtr node = Resources::FindNode(address); node->tag == "character")
            characters.push_back(CharacterAsset::Named(node->Get("name")));
    Loop::Step(0);  // the engine's own first frame is no part of it

    for (auto _ : state) {
        double longestFrame = Milliseconds([&] {
            for (const auto& character : characters)
                for (int clip = 0; clip < Count(character->AnimClips); ++clip) character->GetBakeAnimData(clip, 0);
        });
        state.counters["request_ms"] = longestFrame;
        while (PendingBakeCount() > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            longestFrame = std::max(longestFrame, Milliseconds([] { Loop::Step(0); }));
        }
        state.counters["longest_frame_ms"] = longestFrame;
    }
}
BENCHMARK(BakeEveryCharacter)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace CrowdAnimation
