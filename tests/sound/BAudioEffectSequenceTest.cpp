// The sequence and together sound events.
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "sound/BAudioEffectSequence.h"
#include "sound/BAudioEffectTogether.h"
#include "sound/SoundTestSupport.h"

using ::testing::ElementsAre;

namespace {

class Events : public qeltest::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        UseFixtures();
        m_controller = MakeController("Hero");
    }
    VornQel::BAudioController* m_controller = nullptr;
};

}  // namespace

TEST_F(Events, ASequenceClimbsHoldsItsLastClipAndStartsOverAfterAPause) {
    for (int i = 0; i < 6; ++i) {
        m_controller->PlayAudio("Sequence/Steps");
        m_world.Step(0.1f);
    }
    EXPECT_THAT(Started(), ElementsAre("A", "B", "C", "D", "D", "D"));
    m_world.Step(0.1f, 2);  // 0.3 s since the last trigger
    engine::AudioMixer::ClearHistory();
    m_controller->PlayAudio("Sequence/Steps");
    EXPECT_THAT(Started(), ElementsAre("A"));

    // Never playing nor looping: StopAudio leaves it, the sweep drops its entry.
    auto* steps = Loaded<VornQel::BAudioEffectSequence>(*m_controller, "Steps");
    EXPECT_EQ(m_manager->PlayAudios().Size(), 1u);
    const auto playing = PlayingClips();
    m_controller->StopAudio("Steps");
    EXPECT_EQ(PlayingClips(), playing);
    m_world.Step(0.1f);
    EXPECT_TRUE(m_manager->PlayAudios().Empty());
    EXPECT_EQ(steps->LastPlayIndex(), 0);
}

TEST_F(Events, TogetherSpreadsItsSoundsOverTheWindowByFraction) {
    m_controller->PlayAudio("Together/Spread");
    auto* spread = Loaded<VornQel::BAudioEffectTogether>(*m_controller, "Spread");
    ASSERT_NE(spread, nullptr);
    EXPECT_TRUE(Started().empty());
    struct Step {
        int frames;
        std::vector<std::string> started;
    };
    // Frames of 1/8 s: fraction 0 at the first check, 0.5 once more than 0.5 s has passed, 1 after 1 s.
    const Step steps[] = {{1, {"B"}}, {3, {"B"}}, {1, {"B", "A"}}, {3, {"B", "A"}}, {1, {"B", "A", "C"}}};
    for (const Step& s : steps) {
        m_world.Step(0.125f, s.frames);
        EXPECT_EQ(Started(), s.started) << engine::Clock::RealtimeSinceStartup();
    }
    EXPECT_TRUE(spread->isPlaying());
    m_world.Step(0.1f);
    EXPECT_FALSE(spread->IsSpreading());
    spread->Stop();
    EXPECT_FALSE(spread->isPlaying());
    EXPECT_TRUE(PlayingClips().empty());
}

TEST_F(Events, TogetherWithoutSpreadTriggersEverySoundAtOnce) {
    m_controller->PlayAudio("Together/AllAtOnce");
    EXPECT_THAT(Started(), ElementsAre("A", "B", "C"));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "4 delay fractions for 3 sounds"));
    // Each copy keeps the engine's copy name, so rules see the template's name.
    auto* evt = Loaded<VornQel::BAudioEffectTogether>(*m_controller, "AllAtOnce");
    ASSERT_EQ(evt->audioEvts.size(), 3u);
    EXPECT_EQ(VornQel::BAudioManager::SampleName(evt->audioEvts[1]->GetObject()), "PartB");
}
