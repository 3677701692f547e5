// The sound manager: rules, one-shots, switches, talk ducking, the sweep and its own lifecycle.
#include <gmock/gmock.h>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/services/App.h"
#include "engine/services/Settings.h"
#include "sound/IBAudioEvent.h"
#include "sound/IBAudioRule.h"
#include "sound/SoundTestSupport.h"

using ::testing::ElementsAre;
using VornQel::BAudioManager;
using VornQel::DataCenter;

namespace {

// Answers as told and records what it was asked.
class ScriptedRule : public VornQel::IBAudioRule {
    ENGINE_COMPONENT(ScriptedRule)
public:
    bool m_answer = true;
    std::vector<std::string> m_tries;
    std::vector<double> m_overTimes;
    int m_stops = 0;

    bool Try(const std::string& sample_name, engine::SceneObject*, double over_time) override {
        m_tries.push_back(sample_name);
        m_overTimes.push_back(over_time);
        return m_answer;
    }
    void Stop(engine::SceneObject*) override { ++m_stops; }
};

class Manager : public qeltest::SoundWorld {
protected:
    ScriptedRule* AddRule(const std::string& name, bool answer) {
        auto* rule = engine::SceneObject::Create("Rule")->AddComponent<ScriptedRule>();
        rule->m_answer = answer;
        m_manager->RegistRule(name, rule);
        return rule;
    }
};

}  // namespace

TEST_F(Manager, RulesOfTheSampleNameDecideAndEarlierRulesKeepTheirSlot) {
    auto* shot = MakeSource("Shot(Clone)(Clone)");
    auto clip = MakeClip("bang", 1.0f);
    m_manager->PlaySound(shot, clip, false);
    EXPECT_THAT(PlayingClips(), ElementsAre("bang"));  // no rules: it plays

    auto* first = AddRule("Shot", true);
    auto* second = AddRule("Shot", false);
    auto* third = AddRule("Shot", true);
    m_manager->StopSound(shot);
    m_manager->PlaySound(shot, clip, false);
    EXPECT_TRUE(PlayingClips().empty());
    EXPECT_TRUE(m_manager->PlayAudios().Empty());
    EXPECT_THAT(first->m_tries, ElementsAre("Shot"));  // asked (and may have taken a slot)
    EXPECT_EQ(second->m_tries.size(), 1u);
    EXPECT_TRUE(third->m_tries.empty());  // never asked after a refusal
    EXPECT_EQ(first->m_stops, 1);         // the stop above reached every rule of the name
    EXPECT_EQ(third->m_stops, 1);
}

TEST_F(Manager, TheRulesAreToldWhenTheSoundWouldEnd) {
    struct Case {
        float pitch;
        double length;
    };
    // A pitch that holds the position still ends with the clip's own length.
    for (const Case c : {Case{2.0f, 0.5}, Case{1.0f, 1.0}, Case{0.0f, 1.0}, Case{-1.0f, 1.0}}) {
        auto* source = MakeSource("Step");
        source->Pitch(c.pitch);
        auto* rule = AddRule("Step", true);
        m_world.Step(0.25f);
        m_manager->PlaySound(source, MakeClip("step", 1.0f), false);
        ASSERT_EQ(rule->m_overTimes.size(), 1u);
        EXPECT_NEAR(rule->m_overTimes[0] - engine::Clock::RealtimeSinceStartup(), c.length, 1e-6) << c.pitch;
        m_manager->ClearRegistRule();
    }
}

TEST_F(Manager, AOneShotOverlapsWhatPlaysUnlessItCutsOff) {
    auto* gun = MakeSource("Gun");
    m_manager->PlaySound(gun, MakeClip("hum", 5.0f), true);
    m_manager->PlaySound(gun, MakeClip("shot", 0.5f), false);
    EXPECT_THAT(PlayingClips(), ElementsAre("hum", "shot"));
    EXPECT_EQ(gun->Clip()->Name(), "hum");

    // Cutting off restarts the source with the new clip; the one-shot layered on top plays out.
    m_manager->PlaySound(gun, MakeClip("reload", 1.0f), false, true, false);
    EXPECT_THAT(PlayingClips(), ElementsAre("reload", "shot"));
    EXPECT_FALSE(gun->Loop());
    EXPECT_EQ(m_manager->PlayAudios().Size(), 1u);  // one entry per source
}

TEST_F(Manager, WithSoundOffTheEntryIsMadeButNothingStartsLater) {
    DataCenter::Save().PlaySound(false);
    auto* engineHum = MakeSource("Engine", 0.8f);
    m_manager->PlaySound(engineHum, MakeClip("hum", 5.0f), true);
    m_manager->PlaySound(MakeSource("Click"), MakeClip("click", 0.2f), false);
    EXPECT_EQ(m_manager->PlayAudios().Size(), 2u);
    EXPECT_FLOAT_EQ(engineHum->Volume(), 0.8f);  // volumes are still set
    DataCenter::Save().PlaySound(true);
    m_world.Step(0.1f, 3);
    EXPECT_TRUE(PlayingClips().empty());
    EXPECT_TRUE(Started().empty());

    DataCenter::Save().PlayMusic(false);
    m_manager->PlayMusic(MakeSource("Music"), MakeClip("theme", 60.0f), true);
    EXPECT_TRUE(PlayingClips().empty());
}

namespace {

class Ducking : public qeltest::SoundWorld {
protected:
    // Frames of 1/8 s add up exactly.
    static constexpr float kFrame = 0.125f;

    void SetUp() override {
        SoundWorld::SetUp();
        m_music = MakeSource("Music", 0.8f);
        m_manager->PlayMusic(m_music, MakeClip("theme", 60.0f), true);
        m_talker = MakeSource("Hero");
    }
    void Say(float length) { m_manager->PlayTalk(m_talker, MakeClip("line", length), false, true); }
    void Frames(int n) { m_world.Step(kFrame, n); }

    engine::AudioSource* m_music = nullptr;
    engine::AudioSource* m_talker = nullptr;
};

}  // namespace

TEST_F(Ducking, AVoiceLineHalvesTheOtherSoundsAndTheyRiseBackAfterIt) {
    Say(3.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(m_manager->soundVolume(), 0.75f);
    EXPECT_FLOAT_EQ(m_music->Volume(), 0.6f);
    Frames(2);  // 0.5 s: down
    EXPECT_EQ(m_manager->VolumeState(), BAudioManager::SoundVolumeState::Down);
    EXPECT_FLOAT_EQ(m_manager->soundVolume(), 0.5f);
    EXPECT_FLOAT_EQ(m_music->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(m_talker->Volume(), 1.0f);  // talk keeps its own volume

    Frames(6);  // in the hold an effect starts at half its volume
    auto* effect = MakeSource("Effect", 0.6f);
    m_manager->PlaySound(effect, MakeClip("hum", 30.0f), true);
    EXPECT_FLOAT_EQ(effect->Volume(), 0.3f);

    Frames(14);  // 3 s: the line has just ended, the factor still holds
    EXPECT_FLOAT_EQ(m_manager->soundVolume(), 0.5f);
    Frames(1);
    EXPECT_FLOAT_EQ(m_manager->soundVolume(), 0.53125f);  // 0.25 per second
    Frames(14);
    EXPECT_LT(m_manager->soundVolume(), 1.0f);
    Frames(1);  // 2 s of rise
    EXPECT_EQ(m_manager->VolumeState(), BAudioManager::SoundVolumeState::Normal);
    EXPECT_FLOAT_EQ(m_manager->soundVolume(), 1.0f);
    EXPECT_FLOAT_EQ(m_music->Volume(), 0.8f);
    EXPECT_FLOAT_EQ(effect->Volume(), 0.6f);
}

TEST_F(Ducking, ASecondLineDuringTheRiseHoldsTheFactorUntilItEnds) {
    Say(3.0f);
    Frames(25 + 7);  // the line ended at 3 s; 1 s into the rise
    EXPECT_FLOAT_EQ(m_manager->soundVolume(), 0.75f);
    Say(2.0f);
    Frames(16);
    EXPECT_FLOAT_EQ(m_manager->soundVolume(), 0.75f);
    EXPECT_FLOAT_EQ(m_music->Volume(), 0.6f);
    Frames(1 + 6);  // the rise goes on where it stopped
    EXPECT_LT(m_manager->soundVolume(), 1.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(m_manager->soundVolume(), 1.0f);
}

TEST_F(Ducking, DestroyedSourcesLeaveTheTableAndAreNeverTouched) {
    Say(3.0f);
    Frames(4);
    engine::Destroy(&m_talker->GetObject());
    engine::Destroy(&m_music->GetObject());
    Frames(2);  // destroyed at the end of the first frame; the rise starts
    EXPECT_TRUE(m_manager->PlayAudios().Empty());
    Frames(20);
    EXPECT_FLOAT_EQ(m_manager->soundVolume(), 1.0f);
}

TEST_F(Manager, SwitchSettersActOnPlayingSourcesAndTheSettingsStore) {
    auto* music = MakeSource("Music", 0.5f);
    m_manager->PlayMusic(music, MakeClip("theme", 60.0f), true);
    auto* effect = MakeSource("Engine");
    m_manager->PlaySound(effect, MakeClip("hum", 30.0f), true);

    m_manager->isMusicOn(false);
    m_manager->isSoundOn(false);
    EXPECT_TRUE(PlayingClips().empty());
    EXPECT_EQ(m_manager->PlayAudios().Size(), 2u);
    EXPECT_EQ(engine::Settings::GetInt("MusicOff"), 1);
    EXPECT_EQ(engine::Settings::GetInt("SoundOff"), 1);
    engine::AudioMixer::ClearHistory();
    m_manager->isMusicOn(true);
    EXPECT_THAT(PlayingClips(), ElementsAre("theme"));
    EXPECT_TRUE(Started().empty());  // resumed, not restarted
    EXPECT_EQ(engine::Settings::GetInt("MusicOff", -1), 0);

    m_manager->musicVolume(2.0f);
    EXPECT_FLOAT_EQ(m_manager->musicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.5f);
    m_manager->musicVolume(0.5f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.25f);
}

TEST_F(Manager, OneManagerOnAPersistentObjectWithAListener) {
    engine::Ref<engine::SceneObject> own = &m_manager->GetObject();
    EXPECT_EQ(own->Name(), "BAudioManager");
    EXPECT_EQ(own->Scene(), engine::kPersistentScene);
    ASSERT_NE(m_manager->AudioListener(), nullptr);
    EXPECT_EQ(m_manager->AudioListener()->GetObject().Name(), "AudioListener");
    EXPECT_EQ(BAudioManager::instance(), m_manager);
    EXPECT_TRUE(m_world.LoadSceneDocument("Empty", "<Scene/>"));
    EXPECT_EQ(BAudioManager::instance(), m_manager);  // survives scene loads

    // A newer manager removes the older one's object and keeps the registration.
    auto* newer = engine::SceneObject::Create("Other")->AddComponent<BAudioManager>();
    m_world.Step();
    EXPECT_FALSE(own);
    EXPECT_EQ(BAudioManager::instance(), newer);
}

TEST_F(Manager, OutsideARunningApplicationThereIsNoManagerAndTheOptionsStillWork) {
    engine::DestroyImmediate(&m_manager->GetObject());
    EXPECT_FALSE(BAudioManager::checkInstance());
    engine::App::Quit();
    EXPECT_EQ(BAudioManager::instance(), nullptr);
    DataCenter::Save().PlaySound(false);
    EXPECT_FALSE(DataCenter::Save().PlaySound());
}

TEST_F(Manager, SoundBackOnRetriggersLoopingEventsAndStopAllStopsEveryEvent) {
    UseFixtures();
    auto* hero = MakeController("Hero");
    hero->PlayAudio("Random/Hum");
    hero->PlayAudio("Parts/PartA");
    m_manager->PlaySound(MakeSource("Bare"), MakeClip("bare", 5.0f), true);  // no event of its own
    m_manager->isSoundOn(false);
    EXPECT_TRUE(PlayingClips().empty());
    engine::AudioMixer::ClearHistory();
    m_manager->isSoundOn(true);
    EXPECT_THAT(Started(), ElementsAre("Long"));  // only the looping event starts again

    m_manager->StopAll();
    EXPECT_TRUE(m_manager->PlayAudios().Empty());
    EXPECT_FALSE(Loaded<VornQel::IBAudioEvent>(*hero, "Hum")->isPlaying());
    EXPECT_TRUE(PlayingClips().empty());
}
