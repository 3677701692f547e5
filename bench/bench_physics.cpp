// Cost of the collision world with 100, 1,000 and 10,000 colliders spread at the same density (1,000 over
// a 100 x 100 field): one sphere cast, one overlap query, and one physics step with a fifth of them
// moving triggers. Each row with more colliders reports "vs_100", the 100-collider row's time over its
// own (a small query should stay within 3x: vs_100 >= 0.33), and the step "over_nlogn", its growth from
// the 100-collider row divided by n log n's (at most 1 when the step grows no faster than n log n).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Ratio.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/World.h"

namespace {

using engine::Vector3;

// The field's side for n colliders at the density of 1,000 over 100 x 100.
float FieldFor(int colliders) { return 100.0f * std::sqrt(static_cast<float>(colliders) / 1000.0f); }

// Records the 100-collider row as the baseline of its kind; the larger rows report against it.
void Report(benchmark::State& state, const char* kind, const qelbench::Stopwatch& watch, bool nLogN) {
    const int n = static_cast<int>(state.range(0));
    const double spent = watch.SecondsPerIteration(state);
    const std::string baseline = std::string(kind) + "/100";
    if (n == 100) {
        qelbench::RecordBaseline(baseline, spent);
        return;
    }
    qelbench::ReportRatio(state, baseline, spent, "vs_100");
    if (nLogN && state.counters.count("vs_100")) {
        const double growth = 1.0 / state.counters["vs_100"];
        const double allowed = (n * std::log2(static_cast<double>(n))) / (100.0 * std::log2(100.0));
        state.counters["over_nlogn"] = growth / allowed;
    }
}

// A fixed sequence, so every run measures the same world.
struct Lcg {
    std::uint32_t state = 12345u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// Spheres, boxes and capsules of sizes 0.5 to 1.5; the first fifth are trigger spheres.
std::vector<engine::Collider*> BuildField(Lcg& rng, int count) {
    const int triggers = count / 5;
    const float field = FieldFor(count);
    std::vector<engine::Collider*> colliders;
    for (int i = 0; i < count; ++i) {
        auto* o = engine::SceneObject::Create("C" + std::to_string(i));
        o->Layer(i % 8);
        o->GetTransform().Position({rng.Next() * field, 0.0f, rng.Next() * field});
        float size = 0.5f + rng.Next();
        engine::Collider* c = nullptr;
        if (i < triggers || i % 3 == 0) {
            auto* s = o->AddComponent<engine::SphereCollider>();
            s->m_radius = size * 0.5f;
            s->m_isTrigger = i < triggers;
            c = s;
        } else if (i % 3 == 1) {
            auto* b = o->AddComponent<engine::BoxCollider>();
            b->m_size = {size, size, size};
            o->GetTransform().EulerAngles({0, rng.Next() * 360.0f, 0});
            c = b;
        } else {
            auto* k = o->AddComponent<engine::CapsuleCollider>();
            k->m_radius = size * 0.3f;
            k->m_height = size * 2.0f;
            c = k;
        }
        colliders.push_back(c);
    }
    return colliders;
}

void SphereCast(benchmark::State& state) {
    engine::testing::World world;
    Lcg rng;
    const int n = static_cast<int>(state.range(0));
    const float field = FieldFor(n);
    BuildField(rng, n);
    std::size_t hits = 0;
    qelbench::Stopwatch watch;
    for (auto _ : state) {
        Vector3 origin{rng.Next() * field, 0.0f, rng.Next() * field};
        float angle = rng.Next() * 6.2831853f;
        engine::RaycastHit hit;
        hits +=
            engine::Physics::SphereCast(origin, 0.5f, {std::cos(angle), 0.0f, std::sin(angle)}, hit, 20.0f);
    }
    Report(state, "SphereCast", watch, false);
    benchmark::DoNotOptimize(hits);
}

void OverlapSphere(benchmark::State& state) {
    engine::testing::World world;
    Lcg rng;
    const int n = static_cast<int>(state.range(0));
    const float field = FieldFor(n);
    BuildField(rng, n);
    std::size_t found = 0;
    qelbench::Stopwatch watch;
    for (auto _ : state) {
        Vector3 center{rng.Next() * field, 0.0f, rng.Next() * field};
        found += engine::Physics::OverlapSphere(center, 3.0f).size();
    }
    Report(state, "OverlapSphere", watch, false);
    benchmark::DoNotOptimize(found);
}

// One frame of exactly one fixed step: the triggers move on circles, then pairs are recomputed and their
// events sent.
void TriggerStep(benchmark::State& state) {
    engine::testing::World world;
    Lcg rng;
    const int n = static_cast<int>(state.range(0));
    const int triggers = n / 5;
    std::vector<engine::Collider*> colliders = BuildField(rng, n);
    std::vector<Vector3> centres;
    for (int i = 0; i < triggers; ++i) centres.push_back(colliders[i]->GetTransform().Position());
    int frame = 0;
    qelbench::Stopwatch watch;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < triggers; ++i) {
            float a = 0.05f * static_cast<float>(frame + i * 7);
            colliders[i]->GetTransform().Position(centres[i] +
                                                  Vector3(std::cos(a), 0.0f, std::sin(a)) * 3.0f);
        }
        engine::Runtime::Step(0.02);
    }
    Report(state, "TriggerStep", watch, true);
}

}  // namespace

BENCHMARK(SphereCast)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(OverlapSphere)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(TriggerStep)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
