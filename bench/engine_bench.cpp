/*
 * Times one loop step over a root with many children, each carrying a component that either
 * overrides OnUpdate or does not.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/component.h"
#include "engine/scene/loop.h"

using namespace Engine;

namespace {

constexpr float kFrame = 1.0f / 60;

struct Idle : Component {};

struct Stepped : Component {
    void OnUpdate() override { ++steps; }
    int steps = 0;
};

template <class Kind>
void FrameWith(benchmark::State& state) {
    const Ref<GameObject> root = GameObject::Create("many");
    for (int i = 0; i < state.range(); ++i) GameObject::Create("one", root)->AddComponent<Kind>();
    // An untimed first step keeps the new objects' first frame out of the measurement.
    Loop::Step(kFrame);
    for (auto _ : state) Loop::Step(kFrame);
    root->Destroy();
    Loop::Step(kFrame);
}
BENCHMARK(FrameWith<Idle>)->Arg(0)->Arg(10'000);
BENCHMARK(FrameWith<Stepped>)->Arg(10'000);

}  // namespace
