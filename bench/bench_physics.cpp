// Cost of the collision world with 1,000 colliders spread over a 100 x 100 field: one sphere cast, one
// overlap query, and one physics step with 200 moving triggers.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/testing/World.h"

namespace {

using engine::Vector3;

constexpr int kColliders = 1000;
constexpr int kTriggers = 200;
constexpr float kField = 100.0f;

// A fixed sequence, so every run measures the same world.
struct Lcg {
    std::uint32_t state = 12345u;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

// Spheres, boxes and capsules of sizes 0.5 to 1.5; the first kTriggers are trigger spheres.
std::vector<engine::Collider*> BuildField(Lcg& rng) {
    std::vector<engine::Collider*> colliders;
    for (int i = 0; i < kColliders; ++i) {
        auto* o = engine::SceneObject::Create("C" + std::to_string(i));
        o->Layer(i % 8);
        o->GetTransform().Position({rng.Next() * kField, 0.0f, rng.Next() * kField});
        float size = 0.5f + rng.Next();
        engine::Collider* c = nullptr;
        if (i < kTriggers || i % 3 == 0) {
            auto* s = o->AddComponent<engine::SphereCollider>();
            s->m_radius = size * 0.5f;
            s->m_isTrigger = i < kTriggers;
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
    BuildField(rng);
    std::size_t hits = 0;
    for (auto _ : state) {
        Vector3 origin{rng.Next() * kField, 0.0f, rng.Next() * kField};
        float angle = rng.Next() * 6.2831853f;
        engine::RaycastHit hit;
        hits +=
            engine::Physics::SphereCast(origin, 0.5f, {std::cos(angle), 0.0f, std::sin(angle)}, hit, 20.0f);
    }
    benchmark::DoNotOptimize(hits);
}

void OverlapSphere(benchmark::State& state) {
    engine::testing::World world;
    Lcg rng;
    BuildField(rng);
    std::size_t found = 0;
    for (auto _ : state) {
        Vector3 center{rng.Next() * kField, 0.0f, rng.Next() * kField};
        found += engine::Physics::OverlapSphere(center, 3.0f).size();
    }
    benchmark::DoNotOptimize(found);
}

// One frame of exactly one fixed step: the triggers move on circles, then pairs are recomputed and their
// events sent.
void TriggerStep(benchmark::State& state) {
    engine::testing::World world;
    Lcg rng;
    std::vector<engine::Collider*> colliders = BuildField(rng);
    std::vector<Vector3> centres;
    for (int i = 0; i < kTriggers; ++i) centres.push_back(colliders[i]->GetTransform().Position());
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kTriggers; ++i) {
            float a = 0.05f * static_cast<float>(frame + i * 7);
            colliders[i]->GetTransform().Position(centres[i] +
                                                  Vector3(std::cos(a), 0.0f, std::sin(a)) * 3.0f);
        }
        engine::Runtime::Step(0.02);
    }
}

}  // namespace

BENCHMARK(SphereCast)->Unit(benchmark::kMicrosecond);
BENCHMARK(OverlapSphere)->Unit(benchmark::kMicrosecond);
BENCHMARK(TriggerStep)->Unit(benchmark::kMicrosecond);
