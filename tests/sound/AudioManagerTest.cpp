// A character's named sounds under "Audios", its animation events, and the two UI sounds.
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "engine/ui/PlayTween.h"
#include "sound/AudioManager.h"
#include "sound/SoundTestSupport.h"
#include "sound/UISoundManager.h"

using ::testing::ElementsAre;
using VornQel::AudioManager;

namespace {

// Builds a small battle scene and checks how an AudioManager turns the children of a character's
// "Audios" object into named sounds, which direct calls or animation messages then start and stop.
// The name is that of the direct child, while the event may sit one level deeper, as under
// "Skill". The UI sound test loads a scene of its own and reads a separate list of played sounds.
class CharacterSounds : public qeltest::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        UseFixtures();
        ASSERT_TRUE(m_world.LoadSceneDocument("Battle", R"(<Scene>
            <Object name="Grunt">
                <Object name="Model"/>
                <Object name="Audios">
                    <Instance template="SoundEvent/Parts/PartA" name="Death"/>
                    <Object name="Skill"><Instance template="SoundEvent/Random/Hum"/></Object>
                    <Object name="Quiet"/>
                    <Instance template="SoundEvent/Parts/PartB" name="Death"/>
                </Object>
            </Object>
            <Object name="Crate"><Object name="Model"/></Object>
        </Scene>)"));
    }
};

}  // namespace

TEST_F(CharacterSounds, NamedEventsPlayAndUnknownNamesAreIgnored) {
    AudioManager sounds(nullptr, m_world.Find("Grunt"));
    // Four children give two entries: besides "Quiet", the second "Death" drops out, so that name
    // plays clip A and not B.
    EXPECT_EQ(sounds.m_audios.size(), 2u);  // "Quiet" carries no event
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "Death is there twice; the first is kept"));
    sounds.PlayAudio("Death");
    sounds.PlayAudio("Skill");
    sounds.PlayAudio("Jump");
    EXPECT_THAT(Started(), ElementsAre("A", "Long"));
    // "Skill" is a looping event, so stopping it has an effect; the one-shot "Death" keeps
    // playing.
    sounds.StopAudio("Skill");
    sounds.StopAudio("Jump");
    EXPECT_THAT(PlayingClips(), ElementsAre("A"));
}

TEST_F(CharacterSounds, AnimationEventsReachTheMapByName) {
    engine::SceneObject* model = &m_world.Find("Grunt")->GetTransform().Find("Model")->GetObject();
    {
        // The inner scope destroys the manager while the model lives on. It has to detach from the
        // model as it goes, or the later message would call into a destroyed object.
        AudioManager sounds(nullptr, m_world.Find("Grunt"));
        sounds.ReceiveAnimationEvents(*model);
        model->SendMessage("PlayAudio", std::string("Death"), true);
        EXPECT_THAT(Started(), ElementsAre("A"));
    }
    model->SendMessage("PlayAudio", std::string("Death"), true);  // the map is gone: nothing happens
    EXPECT_EQ(Started().size(), 1u);
}

TEST_F(CharacterSounds, ACharacterWithoutAudiosStaysSilent) {
    // Empties the captured log, so that the check at the end covers only this character: a missing
    // "Audios" is no reason for a message.
    engine::Log::ClearCaptured();
    AudioManager sounds(nullptr, m_world.Find("Crate"));
    sounds.PlayAudio("Death");
    EXPECT_TRUE(sounds.m_audios.empty());
    EXPECT_TRUE(Started().empty());
    EXPECT_TRUE(engine::Log::Captured().empty());
}

TEST_F(CharacterSounds, TheUiSoundsAreFoundOnUISound) {
    // There is no instance until a scene with a UISoundManager is loaded, so callers must expect
    // null.
    EXPECT_EQ(VornQel::UISoundManager::Instance(), nullptr);
    ASSERT_TRUE(m_world.LoadSceneDocument("Team", R"(<Scene>
        <Object name="UISound">
            <UISoundManager levelUpSound="@UISound/LevelUp" breakSound="@UISound/Break"/>
            <Object name="LevelUp"><PlaySound clip="Sounds/UI/levelup"/></Object>
            <Object name="Break"><PlaySound clip="Sounds/UI/break"/></Object>
        </Object>
    </Scene>)"));
    auto* ui = VornQel::UISoundManager::Instance();
    ASSERT_NE(ui, nullptr);
    ui->PlayLevelUpSound();
    ui->PlayBreakSound();
    const auto& played = engine::ui::PlaySound::Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "Sounds/UI/levelup");
    EXPECT_EQ(played[1].clip, "Sounds/UI/break");
}
