// The music switcher over the shipped tracks: resuming the paused menu theme, dropping tracks, the
// current track asked again, the intro track, and music switched off.
#include <gmock/gmock.h>

#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "sound/BackgroundMusicManager.h"
#include "sound/SoundTestSupport.h"

using ::testing::ElementsAre;
using VornQel::BackgroundMusicManager;
using MusicType = VornQel::BackgroundMusicManager::MusicType;

namespace {

// Runs on the shipped assets, since SetUp never calls UseFixtures. Each test gets a fresh switcher
// on its own object, and the tracks it makes become children of that object, which is why the
// tests look them up with Find on its transform.
class Music : public qeltest::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        // The switch lives in the save data, so it is set here instead of relying on its current
        // value. With music off a request makes the track but loads and starts nothing, and the
        // tests that expect a start would fail.
        VornQel::DataCenter::Save().PlayMusic(true);
        m_music = engine::SceneObject::Create("Music")->AddComponent<BackgroundMusicManager>();
    }
    void Load(const std::string& scene) {
        ASSERT_TRUE(m_world.LoadSceneDocument(scene, "<Scene><Object name=\"" + scene + "Root\"/></Scene>"));
    }
    // Counts the event copies loaded under the track's "Audio" child. A null track and a track
    // that has loaded nothing both give 0, so a test expecting 0 has to check first that the track
    // exists.
    static int LoadedCount(const VornQel::BAudioController* track) {
        engine::Transform* audio = track ? track->GetTransform().Find("Audio") : nullptr;
        return audio ? audio->ChildCount() : 0;
    }
    BackgroundMusicManager* m_music = nullptr;
};

}  // namespace

TEST_F(Music, TheTypesNameTheShippedTracks) {
    EXPECT_EQ(BackgroundMusicManager::Instance(), m_music);
    // The index is the enum's value. Entries 0 and 7 name the same track, so two types lead to one
    // theme.
    const std::vector<std::string> names = {"BGM_Theme", "BGM_Channel", "BGM_Laboratory", "BGM_Ruin",
                                            "BGM_BOSS",  "BGM_Victory", "BGM_Failure",    "BGM_Theme"};
    for (int type = 0; type < static_cast<int>(names.size()); ++type) {
        const std::string name = BackgroundMusicManager::TrackName(static_cast<MusicType>(type));
        EXPECT_EQ(name, names[static_cast<std::size_t>(type)]) << type;
        // Cleared in each round so that Started() holds just the start caused by this type. For
        // type 7 the name alone is checked, not whether the request starts anything.
        engine::AudioMixer::ClearHistory();
        m_music->PlayBackgroundMusic(static_cast<MusicType>(type));
        if (type < 7) {
            EXPECT_THAT(Started(), ElementsAre(name)) << name;
        }
    }
}

TEST_F(Music, BackFromBattleTheMenuThemePlaysOnWithoutANewStart) {
    Load("Menu");
    m_music->PlayBackgroundMusic(MusicType::UI_BG);
    m_world.Step(0.5f, 4);
    Load("Battle");
    m_music->PlayBackgroundMusic("BGM_Ruin");  // the level's own track
    EXPECT_THAT(PlayingClips(), ElementsAre("BGM_Ruin"));
    m_world.Step(0.5f, 10);
    Load("Menu");
    m_music->PlayBackgroundMusic(MusicType::UI_BG);
    m_world.Step(0.5f);
    // The history is not cleared in this test, so a restart of the theme would show up as a second
    // "BGM_Theme" at the end.
    EXPECT_THAT(Started(), ElementsAre("BGM_Theme", "BGM_Ruin"));
    ASSERT_THAT(PlayingClips(), ElementsAre("BGM_Theme"));
    // 4 frames of 0.5 s before the battle and one after it make 2.5 s. A restarted theme would
    // stand at 0.5 s, and one that had played on through the 5 s of battle at 7.5 s.
    EXPECT_NEAR(engine::AudioMixer::Playing()[0].time, 2.5f, 1e-4f);  // paused through the battle
    EXPECT_EQ(m_music->GetTransform().Find("BGM_Ruin"), nullptr);
    EXPECT_EQ(m_music->CurrentName(), "BGM_Theme");
    EXPECT_EQ(m_music->Last(), nullptr);
}

// The switcher keeps the current track and one paused predecessor. The third request therefore
// pushes out the theme, the oldest of the three, and the later request for it has to start a new
// copy instead of resuming.
TEST_F(Music, AfterAVictoryTheMenuThemeIsLoadedAnew) {
    m_music->PlayBackgroundMusic(MusicType::UI_BG);
    m_music->PlayBackgroundMusic("BGM_Ruin");
    m_music->PlayBackgroundMusic(MusicType::BGM_Victory);  // the theme is dropped, the battle track paused
    // Destroyed objects go at the end of a frame, so Find and ChildCount are reliable only after a
    // step.
    m_world.Step();
    EXPECT_EQ(m_music->LastName(), "BGM_Ruin");
    EXPECT_EQ(m_music->GetTransform().Find("BGM_Theme"), nullptr);
    m_music->PlayBackgroundMusic(MusicType::UI_BG);
    m_world.Step();
    EXPECT_THAT(Started(), ElementsAre("BGM_Theme", "BGM_Ruin", "BGM_Victory", "BGM_Theme"));
    EXPECT_THAT(PlayingClips(), ElementsAre("BGM_Theme"));
    EXPECT_EQ(m_music->GetTransform().ChildCount(), 2);  // the theme and the paused jingle
}

TEST_F(Music, TheCurrentTrackAskedAgainPlaysItsLoadedCopy) {
    m_music->PlayBackgroundMusic(MusicType::BGM_BOSS);
    m_world.Step(0.5f, 2);
    m_music->PlayBackgroundMusic(MusicType::BGM_BOSS);  // a boss enemy is armed again
    // Still one child: the second request reuses the loaded event instead of adding another copy
    // beside it.
    EXPECT_EQ(LoadedCount(m_music->Current()), 1);
    EXPECT_THAT(PlayingClips(), ElementsAre("BGM_BOSS"));
    m_music->StopBG();
    EXPECT_TRUE(PlayingClips().empty());
}

TEST_F(Music, LeavingTheIntroDestroysItAndAskingForItAgainLeavesSilence) {
    m_world.RegisterResource("SoundEvent/Mus_intro.xml",
                             "<Object name=\"Mus_intro\"><AudioSource playOnAwake=\"false\"/>"
                             "<BAudioEffectRandom isSfx=\"false\" audioClips=\"Sounds/Music/BGM_Channel\" "
                             "loopMode=\"SingleLoop\"/></Object>");
    m_music->PlayBackgroundMusic("Mus_intro");
    m_music->PlayBackgroundMusic(MusicType::UI_BG);
    m_world.Step();
    EXPECT_EQ(m_music->GetTransform().Find("Mus_intro"), nullptr);
    // The name outlives the object. Asking for the intro again then ends with no current track
    // instead of a new copy, and the theme that was playing falls silent too.
    EXPECT_EQ(m_music->LastName(), "Mus_intro");
    m_music->PlayBackgroundMusic("Mus_intro");
    m_world.Step();
    EXPECT_TRUE(PlayingClips().empty());
    EXPECT_EQ(m_music->Current(), nullptr);
    m_music->StopBG();  // no track: nothing to do
    // A null current track must not block the next request.
    m_music->PlayBackgroundMusic(MusicType::UI_BG);
    EXPECT_THAT(PlayingClips(), ElementsAre("BGM_Theme"));
}

TEST_F(Music, WithMusicOffTheTrackIsMadeAndLoadedOnlyWhenMusicComesBack) {
    VornQel::DataCenter::Save().PlayMusic(false);
    m_music->PlayBackgroundMusic(MusicType::UI_BG);
    // Has to come before the count below, which would also be 0 for a missing track.
    ASSERT_NE(m_music->Current(), nullptr);
    EXPECT_EQ(m_music->Current()->GetObject().Name(), "BGM_Theme");
    EXPECT_EQ(LoadedCount(m_music->Current()), 0);
    EXPECT_TRUE(Started().empty());
    VornQel::DataCenter::Save().PlayMusic(true);
    // Same track, asked for again after the switch is back on. One child and one start in the
    // whole history show that the first request left nothing loaded.
    m_music->PlayBackgroundMusic(MusicType::UI_BG);
    EXPECT_EQ(LoadedCount(m_music->Current()), 1);
    EXPECT_THAT(Started(), ElementsAre("BGM_Theme"));
}

// Unlike BAudioManager, where a newer instance destroys the older one's object, the earlier
// switcher stays alive and merely loses the registration.
TEST_F(Music, ALaterManagerTakesOverTheRegistrationAndBothSurviveSceneLoads) {
    auto* later = engine::SceneObject::Create("Music2")->AddComponent<BackgroundMusicManager>();
    Load("Menu");
    EXPECT_EQ(BackgroundMusicManager::Instance(), later);
    EXPECT_TRUE(m_music->IsAlive());
}
