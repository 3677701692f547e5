// Cost of reading where an object is: its local position (the baseline), the world position of an
// unmoved object 8 levels deep, and the same after its root moved (every read computes it again). Each
// read is handed to DoNotOptimize, so both rows pay the same for using the value.
// "local_over_world" is the baseline's time over the row's: the goal for the unmoved deep read is at least
// 0.33 (within 3x of a local read).
#include <benchmark/benchmark.h>

#include <vector>

#include "Ratio.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/World.h"

namespace {

using engine::Vector3;

constexpr int kDepth = 8;
constexpr int kChains = 64;

// kChains chains of kDepth + 1 objects, each level offset, turned and scaled; the answer holds the
// deepest of each chain.
std::vector<engine::Transform*> BuildChains() {
    std::vector<engine::Transform*> deepest;
    for (int c = 0; c < kChains; ++c) {
        engine::Transform* parent = nullptr;
        for (int level = 0; level <= kDepth; ++level) {
            auto* o = engine::SceneObject::Create("T");
            engine::Transform& t = o->GetTransform();
            if (parent) t.SetParent(parent, false);
            t.LocalPosition({1.0f, 0.5f, static_cast<float>(c)});
            t.LocalEulerAngles({0.0f, 10.0f * static_cast<float>(level), 0.0f});
            t.LocalScale({1.01f, 1.0f, 0.99f});
            parent = &t;
        }
        deepest.push_back(parent);
    }
    return deepest;
}

void LocalPosition(benchmark::State& state) {
    engine::testing::World world;
    std::vector<engine::Transform*> deepest = BuildChains();
    qelbench::Stopwatch watch;
    for (auto _ : state)
        for (engine::Transform* t : deepest) benchmark::DoNotOptimize(t->LocalPosition());
    qelbench::RecordBaseline("LocalPosition", watch.SecondsPerIteration(state));
}

void WorldPositionUnmoved(benchmark::State& state) {
    engine::testing::World world;
    std::vector<engine::Transform*> deepest = BuildChains();
    qelbench::Stopwatch watch;
    for (auto _ : state)
        for (engine::Transform* t : deepest) benchmark::DoNotOptimize(t->Position());
    qelbench::ReportRatio(state, "LocalPosition", watch.SecondsPerIteration(state), "local_over_world");
}

void WorldPositionAfterRootMoved(benchmark::State& state) {
    engine::testing::World world;
    std::vector<engine::Transform*> deepest = BuildChains();
    float x = 0.0f;
    qelbench::Stopwatch watch;
    for (auto _ : state) {
        x += 0.001f;
        for (engine::Transform* t : deepest) {
            t->Root().LocalPosition({x, 0.0f, 0.0f});
            benchmark::DoNotOptimize(t->Position());
        }
    }
    qelbench::ReportRatio(state, "LocalPosition", watch.SecondsPerIteration(state), "local_over_world");
}

}  // namespace

BENCHMARK(LocalPosition)->Unit(benchmark::kNanosecond);
BENCHMARK(WorldPositionUnmoved)->Unit(benchmark::kNanosecond);
BENCHMARK(WorldPositionAfterRootMoved)->Unit(benchmark::kNanosecond);
