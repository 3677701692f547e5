// Cost of the frame loop's Update pass over 10,000 components on 1,000 objects ("Idle": each has an
// Update, reported per component), and the frame's own overhead beside it: the same objects with
// components that have no Update, which the pass skips, so that row is a whole frame's fixed cost; and a
// pool's frame, where nearly every object lies inactive.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

// A pool's frame: the same objects with Updates, all but one in a hundred lying inactive, some never
// started; the pass should cost what the active ones cost, not what the pool holds.
void BM_InactivePool(benchmark::State& state) {
    engine::testing::World world;
    std::vector<engine::SceneObject*> objects;
    for (int i = 0; i < kObjects; ++i) {
        auto* o = engine::SceneObject::Create("O" + std::to_string(i));
        for (int k = 0; k < kPerObject; ++k) o->AddComponent<Idle>();
        objects.push_back(o);
        if (i % 2 == 0) o->SetActive(false);  // never started
    }
    world.Step();
    for (int i = 0; i < kObjects; ++i)
        if (i % 100 != 1) objects[static_cast<std::size_t>(i)]->SetActive(false);
    world.Step();
    for (auto _ : state) engine::Runtime::Step(1.0 / 60.0);
    state.SetLabel("one frame, 100 of 10,000 components active");
}

}  // namespace

BENCHMARK(BM_UpdatePass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameOverhead)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InactivePool)->Unit(benchmark::kMicrosecond);
