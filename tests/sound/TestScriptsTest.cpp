// The developer components of test scenes: the sound audition and the model viewer.
#include <gmock/gmock.h>

#include "engine/anim/Animation.h"
#include "engine/input/Input.h"
#include "sound/SoundTestSupport.h"
#include "sound/TestAudio.h"
#include "sound/player.h"

using ::testing::ElementsAre;

namespace {

class Scripts : public qeltest::SoundWorld {
protected:
    void SetUp() override {
        SoundWorld::SetUp();
        UseFixtures();
    }
    // Loops by default, as the idle and run clips need; attack and hurt pass Once so that they end
    // by themselves. The clip is returned non-const because the attack test still adds an event to
    // it.
    static std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length,
                                                       engine::WrapMode mode = engine::WrapMode::Loop) {
        return std::make_shared<engine::AnimationClip>(name, length, mode);
    }
};

}  // namespace

TEST_F(Scripts, TestAudioTriggersEveryCopyOnAMouseRelease) {
    ASSERT_TRUE(m_world.LoadSceneDocument("Audition", R"(<Scene>
        <Object name="Desk"><TestAudio testObjs="SoundEvent/Parts/PartA SoundEvent/Parts/PartB"/></Object>
    </Scene>)"));
    m_world.Step();
    // One child for each of the two references, present before any click.
    EXPECT_EQ(m_world.Find("Desk")->GetTransform().ChildCount(), 2);
    engine::Input::FeedMouse({10.0f, 10.0f}, 0, true);
    m_world.Step();
    EXPECT_TRUE(Started().empty());  // a press is not enough
    // Fed in a frame of its own, so the empty history above proves that the press alone triggered
    // nothing.
    engine::Input::FeedMouse({10.0f, 10.0f}, 0, false);
    m_world.Step();
    EXPECT_THAT(Started(), ElementsAre("A", "B"));
}

TEST_F(Scripts, ThePlayerAttacksWalksAndItsHitEventReachesTheEnemies) {
    auto* hero = engine::SceneObject::Create("Hero");
    auto* animation = hero->AddComponent<engine::Animation>();
    for (const char* name : {"idle", "run_f", "run_b", "run_l", "run_r"})
        animation->AddClip(Clip(name, 1.0f));
    auto attack = Clip("attack1", 0.5f, engine::WrapMode::Once);
    // Placed at 0.2 s of a 0.5 s clip: the frame with the key and the three after it reach about
    // 0.4 s, past the event but short of the clip's end.
    attack->AddEvent({0.2f, "OnHit", {}});
    animation->AddClip(attack);
    auto* viewer = hero->AddComponent<VornQel::player>();
    // The names are filled in before the first step, because by the end of that frame the viewer
    // is expected to play idle and to have put the run clip on its layer.
    viewer->animations_Idle = "idle";
    viewer->animations_Run = {"run_f", "run_b", "run_l", "run_r"};
    viewer->animations_Attack = {"attack1"};
    viewer->animations_Hurt = {"hurt1"};
    auto* enemy = engine::SceneObject::Create("Enemy");
    auto* enemyAnimation = enemy->AddComponent<engine::Animation>();
    enemyAnimation->AddClip(Clip("hurt1", 1.0f, engine::WrapMode::Once));
    viewer->enemyObj = {enemy};
    m_world.Step(0.1f);
    EXPECT_TRUE(animation->IsPlaying("idle"));
    EXPECT_EQ((*animation)["run_f"]->Layer(), -1);

    m_world.Key(engine::KeyCode::Alpha1, true);
    m_world.Step(0.1f);
    // Released after one frame, so the key is not held while the attack plays out.
    m_world.Key(engine::KeyCode::Alpha1, false);
    EXPECT_TRUE(animation->IsPlaying("attack1"));
    m_world.Step(0.1f, 3);
    EXPECT_TRUE(enemyAnimation->IsPlaying("hurt1"));

    m_world.Key(engine::KeyCode::W, true);
    m_world.Step(0.1f, 5);
    EXPECT_TRUE(animation->IsPlaying("run_f"));
    // Five frames of 0.2 * 0.2 = 0.04 give z = 0.2. With a tolerance of 1e-4 each of the five has
    // to move the hero, even the first, when the attack clip has not yet run its 0.5 s.
    EXPECT_NEAR(hero->GetTransform().Position().z, 5 * 0.2f * 0.2f, 1e-4f);
}
