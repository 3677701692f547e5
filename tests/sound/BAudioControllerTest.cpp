// The sound controller: loading events by path, reuse by short name, stopping, and its elite variant.
#include <gmock/gmock.h>

#include "engine/core/Log.h"
#include "sound/BAudioController.h"
#include "sound/BAudioEffectRandom.h"
#include "sound/SoundTestSupport.h"

using ::testing::ElementsAre;
using VornQel::BAudioController;

namespace {

// Checks how a BAudioController turns a path into sound: it loads the event once, keeps the copy
// under its "Audio" child by the last path segment, and finds it there for later plays and stops.
// A rename hook or the elite component can change the path before that lookup.
class Controller : public qeltest::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        UseFixtures();
        m_controller = MakeController("Hero");
    }
    // Counts the loaded copies; a controller that has no "Audio" child yet counts as 0.
    int LoadedCount() const {
        engine::Transform* audio = m_controller->GetTransform().Find("Audio");
        return audio ? audio->ChildCount() : 0;
    }
    BAudioController* m_controller = nullptr;
};

}  // namespace

TEST_F(Controller, SilentPathsLoadNothing) {
    m_controller->PlayAudio("NULL");
    m_controller->useAuidoEvent = false;
    m_controller->PlayAudio("Parts/PartA");
    EXPECT_TRUE(Started().empty());
    EXPECT_EQ(LoadedCount(), 0);
    EXPECT_TRUE(engine::Log::Captured().empty());  // "NULL" is silence without a warning
}

TEST_F(Controller, OneCopyPerLastSegmentReusedByEveryLaterCall) {
    m_controller->PlayAudio("Parts/PartA");
    m_controller->PlayAudio("Parts/PartA");
    m_controller->PlayAudio("Elsewhere/PartA");  // another folder, the same last segment: the same copy
    EXPECT_EQ(LoadedCount(), 1);
    EXPECT_THAT(Started(), ElementsAre("A", "A", "A"));
    auto* copy = Loaded<VornQel::BAudioEffectRandom>(*m_controller, "PartA");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetObject().Name(), "PartA");
    EXPECT_EQ(copy->GetTransform().LocalPosition(), engine::Vector3(0.0f, 0.0f, 0.0f));

    // A path without a resource costs a warning and leaves no empty child behind.
    m_controller->PlayAudio("Parts/Missing");
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "Parts/Missing is null"));
    EXPECT_EQ(LoadedCount(), 1);
}

TEST_F(Controller, TheRenameHookChoosesThePath) {
    // The hook changes the path in place before the lookup, so the copy is also stored under the
    // new name, PartB.
    m_controller->SetAudioEventPlayDelegate([](std::string& path) { path = "Parts/PartB"; });
    m_controller->PlayAudio("Parts/PartA");
    EXPECT_THAT(Started(), ElementsAre("B"));
    EXPECT_NE(Loaded<VornQel::BAudioEffectRandom>(*m_controller, "PartB"), nullptr);
}

TEST_F(Controller, StopAudioStopsOnlyLoopingEvents) {
    m_controller->PlayAudio("Parts/PartA");
    m_controller->PlayAudio("Random/Hum");
    // Both calls find their event, but PartA is not a loop and is left alone, while Hum is cut
    // off.
    m_controller->StopAudio("PartA");
    m_controller->StopAudio("Hum");
    EXPECT_THAT(PlayingClips(), ElementsAre("A"));  // the one-shot plays out
    m_controller->StopAudio("Never");
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Warning, "Audio/Never is null"));
}

TEST_F(Controller, AnimationEventsReachTheEliteVariantByName) {
    UseFixtures();
    // The elite variant is looked up as the path plus "_Elite". It plays clip C, which tells it
    // apart from the A of the normal event.
    m_world.RegisterResource("SoundEvent/Parts/PartA_Elite.xml",
                             "<Object name=\"PartA_Elite\"><AudioSource playOnAwake=\"false\"/>"
                             "<BAudioEffectRandom audioClips=\"Sounds/C\"/></Object>");
    ASSERT_TRUE(m_world.LoadSceneDocument("Arena", R"(<Scene>
        <Object name="Grunt"><BAudioController/><AudioControllerEx/></Object>
        <Object name="Chief"><BAudioController/><AudioControllerEx isElite="true"/></Object>
        <Object name="Mute"><AudioControllerEx/></Object>
    </Scene>)"));
    for (const char* name : {"Grunt", "Chief", "Mute"})
        m_world.Find(name)->SendMessage("PlayAudioWithCondition", std::string("Parts/PartA"), true);
    // Grunt plays A and the elite Chief C. Mute has no BAudioController, so its message must pass
    // without a sound.
    EXPECT_THAT(Started(), ElementsAre("A", "C"));
}
