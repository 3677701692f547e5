// Cost of the frame loop's Update pass over 10,000 components on 1,000 objects ("Idle": each has an
// Update, reported per component), and the frame's own overhead beside it: the same objects with
// components that have no Update, which the pass skips, so that row is a whole frame's fixed cost.
#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/World.h"

namespace {

class Idle : public engine::Component {
    ENGINE_COMPONENT(Idle)
public:
    int m_ticks = 0;
    void Update() override { ++m_ticks; }
};

class Passive : public engine::Component {
    ENGINE_COMPONENT(Passive)
};

constexpr int kObjects = 1000, kPerObject = 10;

void Populate(engine::testing::World& world, auto addComponent) {
    for (int i = 0; i < kObjects; ++i) {
        auto* o = engine::SceneObject::Create("O" + std::to_string(i));
        for (int k = 0; k < kPerObject; ++k) addComponent(*o);
    }
    world.Step();  // every component starts
}

void BM_UpdatePass(benchmark::State& state) {
    engine::testing::World world;
    Populate(world, [](engine::SceneObject& o) { o.AddComponent<Idle>(); });
    for (auto _ : state) engine::Runtime::Step(1.0 / 60.0);
    state.counters["ns_per_component"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kObjects * kPerObject,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FrameOverhead(benchmark::State& state) {
    engine::testing::World world;
    Populate(world, [](engine::SceneObject& o) { o.AddComponent<Passive>(); });
    for (auto _ : state) engine::Runtime::Step(1.0 / 60.0);
    state.SetLabel("frame overhead: one frame, no component has an Update");
}

}  // namespace

BENCHMARK(BM_UpdatePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOverhead)->Unit(benchmark::kMicrosecond);
