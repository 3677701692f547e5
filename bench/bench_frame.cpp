// Cost of the frame loop's Update pass over 10,000 components on 1,000 objects.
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

template <class T>
void FramePass(benchmark::State& state) {
    engine::testing::World world;
    constexpr int kObjects = 1000, kPerObject = 10;
    for (int i = 0; i < kObjects; ++i) {
        auto* o = engine::SceneObject::Create("O" + std::to_string(i));
        for (int k = 0; k < kPerObject; ++k) o->AddComponent<T>();
    }
    world.Step();  // every component starts
    for (auto _ : state) engine::Runtime::Step(1.0 / 60.0);
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kObjects * kPerObject,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_TEMPLATE(FramePass, Idle)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(FramePass, Passive)->Unit(benchmark::kMicrosecond);
