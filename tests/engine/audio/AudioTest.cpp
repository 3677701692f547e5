// Audio clips, sources, the listener and the virtual mixer.
#include <gtest/gtest.h>

#include "engine/assets/AssetDocument.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/testing/World.h"

using namespace engine;

namespace {

// Plays clips on sources in a test world and checks what becomes of them. Results are read in
// three places: the source itself, AudioMixer::Playing() for what is sounding now, and
// AudioMixer::History(), which gains an entry at each start. Positions advance through
// world.Step(seconds, frames), so the expected times can be worked out by hand. Most tests take a
// source from Speaker(), which holds a clip of one second.
struct AudioTest : ::testing::Test {
    engine::testing::World world;
    std::shared_ptr<const AudioClip> m_shot = std::make_shared<AudioClip>("Shot", 1.0f);

    // The clip is set after the component has been added, so the new source stays silent until
    // Play() is called.
    AudioSource* Speaker(std::string name = "Speaker") {
        auto* source = SceneObject::Create(std::move(name))->AddComponent<AudioSource>();
        source->Clip(m_shot);
        return source;
    }
};

TEST_F(AudioTest, PositionsFollowRealTimeTimesPitchUnlessTheListenerPauses) {
    struct Case {
        float timeScale;
        bool listenerPaused;
        float pitch;
        float time;  // after 0.5 s of real time
    };
    // The expected time is 0.5 s times the pitch, whatever the time scale: pitch 1.5 gives 0.75
    // even at scale 0. With the listener paused the position stays at 0, yet the source still
    // counts as playing.
    const Case cases[] = {
        {1.0f, false, 1.0f, 0.5f},  {0.0f, false, 1.0f, 0.5f}, {0.0f, false, 1.5f, 0.75f},
        {0.5f, false, 0.5f, 0.25f}, {1.0f, true, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "scale " << c.timeScale << " pitch " << c.pitch);
        Clock::TimeScale(c.timeScale);
        AudioListener::Pause(c.listenerPaused);
        AudioSource* source = Speaker();
        source->Pitch(c.pitch);
        source->Play();
        world.Step(0.25f, 2);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_FLOAT_EQ(source->Time(), c.time);
        source->Stop();
    }
    // The pause is static and the last case leaves it on, so it is lifted here for whatever runs
    // next.
    AudioListener::Pause(false);
}

TEST_F(AudioTest, PlayResumesAfterPauseAndRestartsWhilePlaying) {
    AudioSource* source = Speaker();
    source->Play();
    world.Step(0.25f, 2);
    source->Pause();
    // These two frames must not count: the position stays at the 0.5 s reached before the pause.
    world.Step(0.25f, 2);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(AudioMixer::Playing().empty());
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);

    source->Play();
    world.Step(0.25f);
    EXPECT_FLOAT_EQ(source->Time(), 0.75f);
    ASSERT_EQ(AudioMixer::History().size(), 1u);  // a resume is no new start

    // The source is already playing this time, so it goes back to 0 and a second start enters the
    // history.
    source->Play();
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);
    EXPECT_EQ(AudioMixer::History().size(), 2u);
}

TEST_F(AudioTest, ClipsEndUnlessTheyLoop) {
    struct Case {
        bool loop;
        int frames;
        bool playing;
        float time;
    };
    // The clip lasts one second. Three frames of 0.25 s reach 0.75; the fourth reaches the end
    // exactly, which stops the source and sets its time to 0. When looping, five frames make 1.25
    // s, which wraps to 0.25.
    for (Case c : {Case{false, 3, true, 0.75f}, Case{false, 4, false, 0.0f}, Case{true, 5, true, 0.25f}}) {
        SCOPED_TRACE(::testing::Message() << "loop " << c.loop << " frames " << c.frames);
        AudioSource* source = Speaker();
        source->Loop(c.loop);
        source->Play();
        world.Step(0.25f, c.frames);
        EXPECT_EQ(source->IsPlaying(), c.playing);
        EXPECT_FLOAT_EQ(source->Time(), c.time);
        source->Stop();
    }
}

TEST_F(AudioTest, OneShotsLayerOverTheClipAndEndByThemselves) {
    AudioSource* source = Speaker("Gun");
    source->Volume(0.8f);
    source->Loop(true);
    source->Play();
    // The second argument scales the source's own volume: 0.8 times 0.5 gives the 0.4 expected
    // below.
    source->PlayOneShot(std::make_shared<AudioClip>("Hit", 0.5f), 0.5f);
    world.Step(0.25f);

    auto playing = AudioMixer::Playing();
    ASSERT_EQ(playing.size(), 2u);
    EXPECT_EQ(playing[0].clip->Name(), "Shot");
    EXPECT_FALSE(playing[0].oneShot);
    EXPECT_FLOAT_EQ(playing[0].volume, 0.8f);
    EXPECT_EQ(playing[1].clip->Name(), "Hit");
    EXPECT_TRUE(playing[1].oneShot);
    EXPECT_FLOAT_EQ(playing[1].volume, 0.4f);
    EXPECT_FLOAT_EQ(playing[1].time, 0.25f);

    // The one-shot has now run its full 0.5 s and drops out, while the looping clip goes on.
    world.Step(0.25f);
    ASSERT_EQ(AudioMixer::Playing().size(), 1u);
    EXPECT_TRUE(source->IsPlaying());

    source->Stop();
    source->PlayOneShot(std::make_shared<AudioClip>("Hit", 0.5f));
    EXPECT_FALSE(source->IsPlaying());  // a one-shot is not the source's clip
    const auto& history = AudioMixer::History();
    // The three starts are the looping clip and two one-shots, so index 1 is the first "Hit".
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[1].object, "Gun");
    EXPECT_EQ(history[1].clip, "Hit");
    EXPECT_TRUE(history[1].oneShot);
}

TEST_F(AudioTest, ClipsComeFromDocumentsAndSourcesPlayOnAwake) {
    world.RegisterResource("Sounds/Door", R"(<AudioClip length="1.5"/>)");
    world.RegisterResource("Templates/Door",
                           R"(<Object name="Door"><AudioSource clip="Sounds/Door" volume="0.5"/></Object>)");
    world.RegisterResource("Templates/Broken",
                           R"(<Object name="Broken"><AudioSource clip="Sounds/None"/></Object>)");

    auto clip = AudioClip::Load("Sounds/Door");
    ASSERT_NE(clip, nullptr);
    // The name is the last part of the path.
    EXPECT_EQ(clip->Name(), "Door");
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
    // A second load gives the same clip object, not an equal copy.
    EXPECT_EQ(AudioClip::Load("Sounds/Door"), clip);
    EXPECT_EQ(AudioClip::Load("Sounds/None"), nullptr);

    // Here the clip comes from the document and is in place before the source wakes, so it starts
    // without a call to Play(). The template itself does not sound: just one entry is playing.
    Instantiate(*AssetDocument::LoadTemplate("Templates/Door"));
    ASSERT_EQ(AudioMixer::Playing().size(), 1u);
    EXPECT_FLOAT_EQ(AudioMixer::Playing()[0].volume, 0.5f);
    EXPECT_EQ(AudioMixer::History().back().object, "Door(Clone)");

    // One missing clip fails the whole template, and the log names the path.
    EXPECT_EQ(AssetDocument::LoadTemplate("Templates/Broken"), nullptr);
    EXPECT_TRUE(Log::Contains(Log::Level::Error, "no audio clip Sounds/None"));
}

// Play() on a disabled source leaves a warning with the object's name and no entry in the history.
TEST_F(AudioTest, ADisabledSourceCannotPlay) {
    AudioSource* source = Speaker();
    source->Enabled(false);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(AudioMixer::History().empty());
    EXPECT_TRUE(Log::Contains(Log::Level::Warning, "cannot play a disabled audio source on Speaker"));
}

}  // namespace
