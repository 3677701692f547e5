// Cost of the sound manager's per-frame sweep and ducking ramp over 200 playing entries (goal: under
// 20 us per frame). A voice line plays throughout and the frame step is tiny, so every frame is a ramp
// frame that rewrites every other source's volume.
#include <benchmark/benchmark.h>

#include <memory>

#include "GameComponents.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/World.h"
#include "sound/BAudioManager.h"

namespace {

// Opens the frame callback to the benchmark.
class SweptManager : public VornQel::BAudioManager {
    ENGINE_COMPONENT(SweptManager)
public:
    void Frame() { Update(); }
};

void SweepAndRamp(benchmark::State& state) {
    engine::testing::World world;
    VornQel::RegisterGameComponents();
    auto* manager = engine::SceneObject::Create("BAudioManager")->AddComponent<SweptManager>();
    auto hum = std::make_shared<const engine::AudioClip>("hum", 600.0f);
    constexpr int kEntries = 200;
    for (int i = 0; i < kEntries; ++i) {
        auto* source =
            engine::SceneObject::Create("Source" + std::to_string(i))->AddComponent<engine::AudioSource>();
        source->PlayOnAwake(false);
        if (i == 0)
            manager->PlayTalk(source, hum, false, true);
        else
            manager->PlaySound(source, hum, true);
    }
    engine::Clock::Advance(1e-7);
    for (auto _ : state) manager->Frame();
    if (manager->VolumeState() != VornQel::BAudioManager::SoundVolumeState::Normal || !manager->TalkPlaying())
        state.SkipWithError("the ramp ended during the run");
    state.counters["entries"] = kEntries;
}

}  // namespace

BENCHMARK(SweepAndRamp)->Unit(benchmark::kMicrosecond);
