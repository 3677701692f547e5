// The live demo: the hero built far above the scene with its weapon in hand, the camera behind it, the
// fire held 0.8 s after the button is let go, and the exit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/Player.h"
#include "combat/AIState.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/PlayerData.h"
#include "data/TeamData.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "fixtures/BattleFixture.h"
#include "fixtures/TestSupport.h"
#include "team/UtilUITeamExhibitionInfo.h"

using namespace VornQel;

namespace {

// Prepares a battle world with one saved hero on the first team site and a demo component wired to
// its own camera and fire button. Enter builds the hero from that saved data, world steps move the
// camera and run the fire hold, and Exit removes the hero again. Tests must check gPlayer after
// Enter before using it, because it is null while no demo runs.
class ExhibitionTest : public qeltest::BattleFixture {
protected:
    ExhibitionTest() {
        DataCenter::Conf().LoadWeaponData(qeltest::ReadFixture("team/TeamWeapons.xml"));
        DataSave& save = DataCenter::Save();
        // The save is shared by the whole process, so heroes left by other tests are removed
        // before this one is added.
        save.RemoveAllHeroes();
        auto mike = std::make_shared<PlayerData>();
        mike->heroIndex = 1;
        mike->weaponLevel = 12;
        mike->skillLevel = 1;
        mike->skillStar = 1;
        mike->siteNum = 0;
        save.AddHero(mike);
        save.ResetTeamData();
        save.m_teamData->teamSitesData[0].playerData = mike;
        engine::SceneObject* camera = engine::SceneObject::Create("Demo Camera");
        // The camera starts disabled, so finding it enabled later proves that Enter switched it
        // on.
        camera->AddComponent<engine::Camera>()->Enabled(false);
        engine::SceneObject* fire = engine::SceneObject::Create("Fire");
        fire->AddComponent<engine::ui::Sprite>();
        engine::SceneObject* root = engine::SceneObject::Create("Demo");
        // The root stays inactive until camera and button are set, so that the component finds
        // both when it becomes active.
        root->SetActive(false);
        demo = root->AddComponent<UtilUITeamExhibitionInfo>();
        demo->exhibitionCamera = camera->GetComponent<engine::Camera>();
        demo->weaponBtn = fire->AddComponent<engine::ui::ImageButton>();
        root->SetActive(true);
        world.Step();
    }
    // Heroes, team data and the time scale outlive the fixture, so they are put back here for the
    // tests that follow.
    ~ExhibitionTest() override {
        DataCenter::Save().RemoveAllHeroes();
        DataCenter::Save().ResetTeamData();
        engine::Clock::TimeScale(1.0f);
    }
    bool Firing() const { return demo->gPlayer && demo->gPlayer->m_fire; }

    UtilUITeamExhibitionInfo* demo = nullptr;
};

}  // namespace

TEST_F(ExhibitionTest, TheHeroStandsFarAboveWithItsWeaponAndTheCameraBehindIt) {
    demo->Enter(1);
    ASSERT_NE(demo->gPlayer, nullptr);
    Player& hero = *demo->gPlayer;
    engine::Transform& t = *hero.GetTransform();
    EXPECT_FLOAT_EQ(t.Position().y, 10000.0f);
    EXPECT_EQ(hero.Layer(), 9);
    EXPECT_TRUE(hero.CurrentController());
    ASSERT_NE(hero.m_weapon, nullptr);
    // No rotation first, then a turn of -135 degrees: it looks towards -x and -z.
    const float half = std::sqrt(0.5f);
    // Turning the forward axis +z by -135 degrees gives x = sin(-135) and z = cos(-135), both
    // about -0.7071, which is minus the root of one half.
    EXPECT_NEAR(t.Forward().x, -half, 1e-4f);
    EXPECT_NEAR(t.Forward().z, -half, 1e-4f);
    EXPECT_NEAR(hero.FaceDirection().x, -half, 1e-4f);
    EXPECT_NEAR(hero.MoveDirection().z, -half, 1e-4f);
    EXPECT_TRUE(demo->exhibitionCamera->Enabled());
    // The camera takes its place during a frame, so one step has to run before its offset is
    // measured.
    world.Step(0.1f);
    const engine::Vector3 offset =
        demo->exhibitionCamera->GetObject().GetTransform().Position() - t.Position();
    EXPECT_NEAR(offset.x, 0.0f, 1e-3f);
    EXPECT_NEAR(offset.y, 8.0f, 1e-3f);
    // The offset is 8 up and 5 back along the world's z axis; it does not turn with the hero,
    // which is why x stays 0.
    EXPECT_NEAR(offset.z, -5.0f, 1e-3f);
    // The skill button uses the hero's skill.
    demo->HandleUseSkillBtn();
    ASSERT_NE(hero.GetCurrentAIState(), nullptr);
    // Searching backwards from position 0 can match just at the start, so this tests that the
    // state's name begins with Skill.
    EXPECT_EQ(hero.GetCurrentAIState()->name.rfind("Skill", 0), 0u) << hero.GetCurrentAIState()->name;
}

TEST_F(ExhibitionTest, TheFireHoldsForPointEightSecondsAfterTheReleaseAndARePressKeepsIt) {
    demo->Enter(1);
    ASSERT_NE(demo->gPlayer, nullptr);
    demo->HandlePressFiringBtn();
    EXPECT_TRUE(Firing());
    // A release stops the fire 0.8 s later.
    demo->HandeleReleaseFiringBtn();
    // Seven steps make 0.7 s, still within the hold, and two more make 0.9 s, past it. Staying off
    // 0.8 itself keeps rounding of the summed steps from deciding the result.
    world.Step(0.1f, 7);
    EXPECT_TRUE(Firing());
    world.Step(0.1f, 2);
    EXPECT_FALSE(Firing());
    // A value of -1 means that no release is waiting to stop the fire.
    EXPECT_FLOAT_EQ(demo->keyReleaseTime, -1.0f);
    // A press again within the hold keeps firing past it; the weapon button's press and release are the
    // fire button's.
    engine::SceneObject& button = demo->weaponBtn->GetObject();
    button.SendMessage("OnPress", true);
    EXPECT_TRUE(Firing());
    button.SendMessage("OnPress", false);
    // The second press comes 0.5 s after the release, inside the hold. The next 1.0 s runs well
    // past the 0.8 s mark, so a stop that was still pending would have ended the fire by then.
    world.Step(0.1f, 5);
    button.SendMessage("OnPress", true);
    world.Step(0.1f, 10);
    EXPECT_TRUE(Firing());
}

TEST_F(ExhibitionTest, ExitRemovesTheHeroAndAnExitWithoutEnterOnlyResetsCameraAndTime) {
    // Time scale and camera are put into the wrong state by hand, so the Exit that follows has
    // something to reset even though no hero exists.
    engine::Clock::TimeScale(0.5f);
    demo->exhibitionCamera->Enabled(true);
    demo->Exit();
    EXPECT_FALSE(demo->exhibitionCamera->Enabled());
    EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f);

    demo->Enter(1);
    ASSERT_NE(demo->gPlayer, nullptr);
    // Taken before Exit clears gPlayer. The reference turns false once the object is destroyed,
    // which is checked after one more frame.
    engine::Ref<engine::SceneObject> body = demo->gPlayer->GetSceneObject();
    demo->Exit();
    world.Step();
    EXPECT_EQ(demo->gPlayer, nullptr);
    EXPECT_FALSE(body);
    EXPECT_FALSE(demo->exhibitionCamera->Enabled());
}
