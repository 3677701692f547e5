// A hero's voice lines: chances, the delayed skill line on game time, and the sound option.
#include <gmock/gmock.h>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "sound/AudioTalkManager.h"
#include "sound/SoundTestSupport.h"

using ::testing::ElementsAre;
using VornQel::AudioTalkManager;

namespace {

// Gives a hero one AudioTalkManager with two kill lines, one skill line and one select line, and
// checks when a line is really spoken. Scripted random draws decide the chances, and stepping the
// world moves game time on for the delayed skill line. The sound option is switched on in the
// set-up because it lives in the shared saved data, where one test turns it off.
class Talk : public qeltest::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        VornQel::DataCenter::Save().PlaySound(true);  // the data holder draws once when it is made
        m_source = MakeSource("Hero");
        m_talk = m_source->GetObject().AddComponent<AudioTalkManager>();
        m_talk->kill = {MakeClip("kill1", 1.0f), MakeClip("kill2", 1.0f)};
        m_talk->skill = {MakeClip("skill", 1.0f)};
        m_talk->select = {MakeClip("select", 1.0f)};
    }
    engine::AudioSource* m_source = nullptr;
    AudioTalkManager* m_talk = nullptr;
};

}  // namespace

TEST_F(Talk, AKillLineSpeaksAboutOnceInTen) {
    struct Case {
        double draw;
        bool speaks;
    };
    for (const Case c : {Case{9, true}, Case{10, false}, Case{0, true}, Case{99, false}}) {
        engine::AudioMixer::ClearHistory();
        // Two draws are scripted: the first decides whether to speak (below 10 speaks, so 9 does
        // and 10 does not), the second picks the clip. A silent case can leave the second unused,
        // so the script is emptied before the next one.
        engine::Random::ClearScript();
        engine::Random::Script({c.draw, 0});
        m_talk->PlayKill();
        EXPECT_EQ(Started().size(), c.speaks ? 1u : 0u) << c.draw;
    }
    engine::Random::Seed(11);
    engine::AudioMixer::ClearHistory();
    for (int i = 0; i < 2000; ++i) m_talk->PlayKill();
    // 2000 tries at one in ten give 200 on average with a standard deviation of about 13, so 50
    // either way is ample.
    EXPECT_NEAR(static_cast<double>(Started().size()), 200.0, 50.0);
}

TEST_F(Talk, ALineIsTalkThatCutsThePreviousOneAndDucks) {
    m_talk->PlaySelect();
    m_talk->PlaySelect();
    EXPECT_THAT(PlayingClips(), ElementsAre("select"));
    m_world.Step(0.125f, 4);
    // Other sound drops to half while the line is spoken; the hero's own source stays at full
    // volume.
    EXPECT_FLOAT_EQ(m_manager->soundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(m_source->Volume(), 1.0f);
}

TEST_F(Talk, TwoSkillUsesGiveOneLineAfterTheFirstOnGameTime) {
    engine::Random::Script({0});
    m_talk->PlaySkill(false);
    m_world.Step(0.1f, 3);
    engine::Random::Script({0});
    m_talk->PlaySkill(false);  // pending: the wait is not restarted
    m_world.Step(0.1f, 3);
    EXPECT_TRUE(Started().empty());
    engine::Clock::TimeScale(0.0f);  // paused: the wait stands still
    m_world.Step(0.1f, 10);
    EXPECT_TRUE(Started().empty());
    engine::Clock::TimeScale(1.0f);
    // Now 0.3 + 0.3 + 0.2 = 0.8 s of game time have passed since the first use, but only 0.5 s
    // since the second. As 0.6 s were not enough above, a restarted wait would still be silent
    // here.
    m_world.Step(0.1f, 2);
    EXPECT_THAT(Started(), ElementsAre("skill"));
    EXPECT_FALSE(m_talk->SkillPending());
    m_world.Step(0.1f, 10);
    EXPECT_EQ(Started().size(), 1u);

    engine::Random::Script({80});  // 80 and above: no line
    m_talk->PlaySkill(false);
    EXPECT_FALSE(m_talk->SkillPending());
}

TEST_F(Talk, WithSoundOffNothingSpeaksAndNoSkillLineWaits) {
    VornQel::DataCenter::Save().PlaySound(false);
    m_talk->PlaySelect();
    m_talk->PlayKill();
    m_talk->PlaySkill(false);
    m_talk->PlaySkill(true);
    EXPECT_FALSE(m_talk->SkillPending());
    m_world.Step(0.1f, 10);
    EXPECT_TRUE(Started().empty());
}

TEST_F(Talk, AKindWithoutLinesSaysNothing) {
    // The set-up leaves these two lists empty.
    m_talk->PlayFire();
    m_talk->PlayDeath();
    EXPECT_TRUE(Started().empty());
}
