// The random sound event: weighted and even choices with their shared memory, delays, bursts, jitter
// and loop modes, on the virtual mixer with scripted draws.
#include <gmock/gmock.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "sound/BAudioEffectRandom.h"
#include "sound/SoundTestSupport.h"

using ::testing::ElementsAre;
using VornQel::BAudioEffectRandom;

namespace {

// Triggers random sound events from fixture files through a controller and checks which clip
// starts, when, and at what pitch. Scripted draws replace chance, and the mixer's history shows
// the outcome. The memory of the last choice belongs to the event's name and outlives a single
// trigger, so consecutive triggers influence each other and their order matters.
class RandomEvent : public qeltest::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        UseFixtures();
        m_controller = MakeController("Hero");
    }
    // Loads (once) and triggers the event; answers the loaded copy.
    BAudioEffectRandom* Trigger(const std::string& path) {
        m_controller->PlayAudio(path);
        // For a path without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path
        // is taken as the name.
        return Loaded<BAudioEffectRandom>(*m_controller, path.substr(path.rfind('/') + 1));
    }

    VornQel::BAudioController* m_controller = nullptr;
};

}  // namespace

TEST_F(RandomEvent, WeightsLeaveRoomForSilenceAndExcludeTheLastChoice) {
    struct Case {
        double draw;
        int choice;  // -1: silence
    };
    // [0.5, 0.3]: silence 0.2 on a total of 1; after clip 0 the total is 0.3 + 0.2 and silence is 0.4 of it.
    // After clip 1 the total is 0.5 + 0.2. A silence forgets the last clip.
    const Case cases[] = {{0.85, -1}, {0.3, 0}, {0.35, -1}, {0.3, 0}, {0.25, 1},
                          {0.6, -1},  {0.3, 0}, {0.25, 1},  {0.45, 0}};
    BAudioEffectRandom* evt = nullptr;
    // The cases form one chain, each starting from the choice before it. The draw runs from 0 up
    // to the reduced total: after clip 0, a draw of 0.25 lies below clip 1's 0.3 and picks it,
    // while 0.35 lies above and means silence.
    for (const Case& c : cases) {
        engine::Random::Script({c.draw});
        engine::AudioMixer::ClearHistory();
        evt = Trigger("Random/Weighted");
        ASSERT_NE(evt, nullptr);
        EXPECT_EQ(evt->currentPlayIndex(), c.choice) << c.draw;
        EXPECT_EQ(Started().size(), c.choice < 0 ? 0u : 1u) << c.draw;
    }
    EXPECT_NEAR(evt->NullProbability(), 0.2f, 1e-6f);
}

TEST_F(RandomEvent, EqualWeightsWithoutSilenceAlternate) {
    std::vector<int> choices;
    // No draws are scripted: leaving out the last choice has to keep neighbours apart by itself.
    for (int i = 0; i < 6; ++i) choices.push_back(Trigger("Random/Even")->currentPlayIndex());
    for (std::size_t i = 1; i < choices.size(); ++i) EXPECT_NE(choices[i], choices[i - 1]);
}

TEST_F(RandomEvent, EvenChoicesNeverRepeatAndEventsOfOneNameShareTheMemory) {
    engine::Random::Seed(7);
    // Each character has its own copy of the event. Since the calls take turns, a memory kept per
    // copy would let one character repeat the clip the other has just played.
    auto* other = MakeController("Villain");
    std::vector<std::string> played;
    for (int i = 0; i < 40; ++i) {
        engine::AudioMixer::ClearHistory();
        (i % 2 ? other : m_controller)->PlayAudio("Random/Three");
        ASSERT_EQ(Started().size(), 1u);
        played.push_back(Started()[0]);
    }
    for (std::size_t i = 1; i < played.size(); ++i) EXPECT_NE(played[i], played[i - 1]) << i;
    // n mod (c - 1) steps past the last choice: draw 500 after "A" gives "B", after "B" gives "C".
    engine::AudioMixer::ClearHistory();
    // The last of the 40 calls, i = 39, went to the other controller, so its copy knows the latest
    // choice. With 500 mod 2 = 0 extra steps, the next clip in order follows.
    const int last = Loaded<BAudioEffectRandom>(*other, "Three")->currentPlayIndex();
    engine::Random::Script({500});
    m_controller->PlayAudio("Random/Three");
    EXPECT_EQ(Loaded<BAudioEffectRandom>(*m_controller, "Three")->currentPlayIndex(), (last + 1) % 3);
}

TEST_F(RandomEvent, AnEmptySlotPlaysNothing) {
    engine::Random::Script({1});  // last -1: 1 mod 3 picks the empty slot
    Trigger("Random/Gap");
    EXPECT_TRUE(Started().empty());
}

TEST_F(RandomEvent, AStartDelayWithinTheLimitPlaysLaterAndALongerOneIsDropped) {
    Trigger("Random/Delayed300");
    Trigger("Random/Delayed1500");
    m_world.Step(0.1f, 2);
    EXPECT_TRUE(Started().empty());
    m_world.Step(0.1f, 2);
    ASSERT_EQ(engine::AudioMixer::History().size(), 1u);
    EXPECT_EQ(engine::AudioMixer::History()[0].object, "Delayed300");
    EXPECT_NEAR(engine::AudioMixer::History()[0].realTime, 0.3, 0.1001);
    // Two more seconds, in which the longer delay would show up had it been queued rather than
    // dropped.
    m_world.Step(0.1f, 20);
    EXPECT_EQ(Started().size(), 1u);
}

TEST_F(RandomEvent, TriggersInABurstAreSpacedByARandomGap) {
    for (const double gap : {0.2, 0.3, 0.4, 0.9}) {
        // Forgets the previous round, so that the next trigger again counts as the first of a
        // burst and plays at once.
        VornQel::BAudioManager::ClearMemory();
        engine::AudioMixer::ClearHistory();
        const double start = engine::Clock::RealtimeSinceStartup();
        Trigger("Random/Burst");  // at once: the first of the burst
        m_world.Step(0.1f);
        engine::Random::Script({gap});  // clamped to the range 0.2 .. 0.4
        Trigger("Random/Burst");
        m_world.Step(0.05f, 12);
        const auto& history = engine::AudioMixer::History();
        ASSERT_EQ(history.size(), 2u) << gap;
        // The gap counts from the first trigger, not from the second one 0.1 s later. The draw of
        // 0.9 is cut to 0.4, and the tolerance is one frame of 0.05 s.
        EXPECT_NEAR(history[1].realTime - start, std::min(gap, 0.4), 0.05001) << gap;
    }
}

TEST_F(RandomEvent, PitchJitterStaysWithinItsRangeAndTheCap) {
    struct Case {
        const char* path;
        double draw;
        float pitch;
    };
    // The draw of 0 gives the low end, the base pitch divided by 1.5; 9 is cut to the high end,
    // the base times 1.5. For a base of 2.5 that would be 3.75, which the cap lowers to 3.
    const Case cases[] = {{"Random/Pitch", 0.0, 1.0f / 1.5f},
                          {"Random/Pitch", 9.0, 1.5f},
                          {"Random/HighPitch", 0.0, 2.5f / 1.5f},
                          {"Random/HighPitch", 9.0, 3.0f}};
    for (const Case& c : cases) {
        engine::Random::Script({c.draw});
        auto* evt = Trigger(c.path);
        EXPECT_NEAR(evt->GetComponent<engine::AudioSource>()->Pitch(), c.pitch, 1e-5f)
            << c.path << " " << c.draw;
    }
}

TEST_F(RandomEvent, MultiLoopWithOneClipPlaysOnceAndAPlaylistShufflesOn) {
    // A playlist of one clip has nothing to shuffle, so the event falls back to the Default mode
    // and ends after one pass.
    auto* once = Trigger("Random/MultiOne");
    EXPECT_EQ(once->loopMode, BAudioEffectRandom::LoopMode::Default);
    EXPECT_FALSE(once->isLoop());
    m_world.Step(0.25f, 6);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_THAT(Started(), ElementsAre("A"));

    engine::AudioMixer::ClearHistory();
    auto* playlist = Trigger("Random/Playlist");
    EXPECT_TRUE(playlist->isLoop());
    m_world.Step(0.25f, 9);  // two clips of 1 s have played through
    EXPECT_EQ(Started().size(), 3u);
    EXPECT_TRUE(playlist->isPlaying());
    // Stopping must also cancel the step to the next clip: two more seconds bring no new start.
    m_controller->StopAudio("Playlist");
    m_world.Step(0.25f, 8);
    EXPECT_EQ(Started().size(), 3u);
    EXPECT_TRUE(PlayingClips().empty());
}

TEST_F(RandomEvent, ADefaultOneShotEndsByItselfAndItsEntryLeaves) {
    auto* evt = Trigger("Random/PartA");
    EXPECT_EQ(evt, nullptr);  // wrong folder: nothing loaded
    evt = Trigger("Parts/PartA");
    ASSERT_NE(evt, nullptr);
    EXPECT_TRUE(evt->isPlaying());
    EXPECT_EQ(m_manager->PlayAudios().Size(), 1u);
    m_world.Step(0.25f, 5);
    EXPECT_FALSE(evt->isPlaying());
    // One more step for the manager's sweep, which removes entries that have stopped playing.
    m_world.Step(0.25f);
    EXPECT_TRUE(m_manager->PlayAudios().Empty());
}

TEST_F(RandomEvent, MoreWeightsThanClipsAreIgnoredWithAWarning) {
    for (int i = 0; i < 5; ++i) {
        // With the weights dropped, the choice is the even one over a single clip. It has to play
        // although it was also the last choice, and stepping by n mod (c - 1) would divide by zero
        // here.
        engine::Random::Script({1.0});
        engine::AudioMixer::ClearHistory();
        Trigger("Random/TooManyWeights");
        EXPECT_THAT(Started(), ElementsAre("A"));
    }
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "2 weights for 1 clips"));
}
