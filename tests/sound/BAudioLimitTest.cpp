// The limits beside a sound event: time and count, and the aux fade.
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "sound/BAudioEffectRandom.h"
#include "sound/BAudioLimitTimeAndCount.h"
#include "sound/SoundTestSupport.h"

using ::testing::ElementsAre;
using VornQel::BAudioLimitTimeAndCount;

namespace {

class Limits : public qeltest::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        UseFixtures();
        m_controller = MakeController("Hero");
    }
    engine::AudioSource* SourceOf(const std::string& shortName) {
        auto* evt = Loaded<VornQel::BAudioEffectRandom>(*m_controller, shortName);
        return evt ? evt->GetComponent<engine::AudioSource>() : nullptr;
    }
    VornQel::BAudioController* m_controller = nullptr;
};

}  // namespace

TEST_F(Limits, TimeAndCountLetsMaxCountTriggersIntoTheWindow) {
    struct Ask {
        int frames;  // of 0.05 s before the trigger
        bool plays;
    };
    // maxCount 2, deltaTime 0.2: at 0, 0.05, 0.1 and 0.25 s.
    const Ask asks[] = {{0, true}, {1, true}, {1, false}, {3, true}};
    for (const Ask& a : asks) {
        m_world.Step(0.05f, a.frames);
        engine::AudioMixer::ClearHistory();
        m_controller->PlayAudio("Limit/Count");
        EXPECT_EQ(Started().size(), a.plays ? 1u : 0u) << engine::Clock::RealtimeSinceStartup();
    }
    // One record per name for every copy: another controller's copy is refused too.
    auto* other = MakeController("Other");
    engine::AudioMixer::ClearHistory();
    other->PlayAudio("Limit/Count");
    EXPECT_TRUE(Started().empty());
}

TEST_F(Limits, AMaxCountOfZeroRefusesEveryTriggerAfterTheFirstForTheProcess) {
    m_controller->PlayAudio("Limit/Once");
    m_world.Step(1.0f, 30);
    m_controller->PlayAudio("Limit/Once");
    EXPECT_THAT(Started(), ElementsAre("A"));
    VornQel::BAudioManager::ClearMemory();  // only this forgets the record
    m_controller->PlayAudio("Limit/Once");
    EXPECT_THAT(Started(), ElementsAre("A", "A"));
}

TEST_F(Limits, APlayThatARuleRefusedStillCounts) {
    ASSERT_TRUE(m_world.LoadSceneDocument("Rules", R"(<Scene>
        <Object name="OneAtATime"><BAudioRuleMaxTime evtRefs="SoundEvent/Limit/Count" max="1"/></Object>
    </Scene>)"));
    m_world.Step();
    MakeController("Hero")->PlayAudio("Limit/Count");   // the first controller went with the old scene
    MakeController("Other")->PlayAudio("Limit/Count");  // the rule's one slot is taken
    EXPECT_EQ(Started().size(), 1u);
    EXPECT_TRUE(BAudioLimitTimeAndCount::Limit("Count"));
}

TEST_F(Limits, AuxFadeFadesInAndOutBeforeTheClipEnds) {
    m_controller->PlayAudio("Limit/FadeLong");
    engine::AudioSource* source = SourceOf("FadeLong");
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    struct Mark {
        int frames;  // of 0.125 s
        float volume;
    };
    // In over 0.5 s to 0.8; out over the last second of the 3 s clip, from the first frame after 2 s.
    const Mark marks[] = {{2, 0.4f}, {2, 0.8f}, {12, 0.8f}, {1, 0.8f}, {3, 0.5f}, {3, 0.2f}};
    for (const Mark& m : marks) {
        m_world.Step(0.125f, m.frames);
        EXPECT_NEAR(source->Volume(), m.volume, 0.02f) << engine::Clock::RealtimeSinceStartup();
    }
    // The source loops: only the fade's stop through the manager ends it.
    EXPECT_EQ(m_manager->PlayAudios().Size(), 1u);
    EXPECT_THAT(PlayingClips(), ElementsAre("Long"));
    m_world.Step(0.125f, 3);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    EXPECT_TRUE(m_manager->PlayAudios().Empty());
    EXPECT_TRUE(PlayingClips().empty());
}

TEST_F(Limits, AuxFadeOnAClipShorterThanTheFadeStartsFadingAtOnce) {
    m_controller->PlayAudio("Limit/FadeShort");
    engine::AudioSource* source = SourceOf("FadeShort");
    m_world.Step(0.125f, 2);
    EXPECT_NEAR(source->Volume(), 0.8f - 0.8f * 0.25f, 0.02f);
}
