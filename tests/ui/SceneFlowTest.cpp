// The scene switcher's stack and fade, the loading scene, the intro scene and the recovery.
#include <gtest/gtest.h>

#include "battle/GameBattle.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/UIConstant.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/services/Movie.h"
#include "engine/ui/Texture.h"
#include "fixtures/AccountService.h"
#include "fixtures/TestSupport.h"
#include "fixtures/UiWorld.h"
#include "net/UtilUIAccountManager.h"
#include "sound/BAudioManager.h"
#include "ui/SceneLoadingManager.h"
#include "ui/UIUtil.h"

using namespace VornQel;
using Stack = std::vector<std::string>;

namespace {

struct SceneFlowTest : qeltest::UiWorldTest {
    // Every scene name the engine activates from now on.
    std::vector<std::string> loaded;
    // Listens to the loader's event instead of polling Scene(), so even a scene that is replaced
    // soon after is noted, in the order of activation.
    void Record() {
        engine::SceneLoader::SceneLoaded().Add(
            [this](const std::string& name, int) { loaded.push_back(name); });
    }
};

}  // namespace

// The top of the stack is the current scene. An empty name drops it and loads the one below, a
// name already on the stack unwinds to that entry, and a new name is pushed.
TEST_F(SceneFlowTest, TheStackDecidesWhichSceneLoads) {
    // For example, {UIBase, UIShop, UIMail} with the name UIBase drops the two upper entries and
    // does not push a second UIBase. With an empty stack and an empty name, UIBase loads but is
    // not put on the stack.
    struct Case {
        Stack before;
        std::string name;
        std::string loads;
        Stack after;
    } cases[] = {
        {{}, "", "UIBase", {}},
        {{"UIBase", "UIShop"}, "", "UIBase", {"UIBase"}},
        {{"UIBase", "UIShop", "UIMail"}, "UIBase", "UIBase", {"UIBase"}},
        {{"UIBase"}, "UIShop", "UIShop", {"UIBase", "UIShop"}},
    };
    for (const auto& c : cases) {
        // The stack is written directly, so that no case depends on what the case before it left
        // behind.
        Switcher().stackScenes = c.before;
        Switcher().SwitchScene(c.name);
        // Read without a step in between: the target is chosen within the call, while the scene
        // itself loads later, after the fade.
        EXPECT_EQ(SceneManager::s_statics.strSceneName, c.loads) << "from '" << c.name << "'";
        EXPECT_EQ(Switcher().stackScenes, c.after) << "from '" << c.name << "'";
    }
    Switcher().Clear();
    // Pop on an empty stack falls back to UIBase and leaves the stack empty.
    EXPECT_EQ(Switcher().Pop(), "UIBase");
    EXPECT_TRUE(Switcher().stackScenes.empty());
    EXPECT_TRUE(engine::Log::Contains("############  UIShop  ############"));
}

TEST_F(SceneFlowTest, TwoSwitchesWithinOneFadeLoadOnlyTheSecondOneSecondAfterIt) {
    Record();
    Switcher().SwitchScene("UIShop");
    // Half a second in, the first fade-out is still running when the second switch arrives.
    world.Step(0.1f, 5);
    Switcher().SwitchScene("UIMail");
    EXPECT_FLOAT_EQ(Fade().Value(), 0.0f);  // the fade-out starts over
    // 1.4 s after the first switch, UIShop would have been loaded by its own fade, yet the boot
    // scene is still there because the second switch restarted the wait.
    world.Step(0.1f, 9);
    EXPECT_EQ(Scene(), "UICheckUpdate");
    EXPECT_GT(Fade().Value(), 0.8f);
    world.Step(0.1f, 2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"UIMail"}));
    // UIShop stays on the stack although it did not load, so a return from UIMail with an empty
    // name would lead to it.
    EXPECT_EQ(Switcher().stackScenes, (Stack{"UIShop", "UIMail"}));
}

// A fade value of 1 covers the screen and 0 clears it, so a fade-in runs towards 0. The loading
// scene takes 0.1 s for it and a UI scene 1 s.
TEST_F(SceneFlowTest, UIAndLoadingScenesFadeInButTheFirstSceneAndBattlesDoNot) {
    struct Case {
        const char* scene;
        float fadeIn;  // 0: none
    } cases[] = {{"Loading", 0.1f}, {"UIMail", 1.0f}, {"Level_1_01", 0.0f}, {"UICheckUpdate", 0.0f}};
    for (const auto& c : cases) {
        // Each case starts with the fade off and fully covering. A scene without a fade-in has to
        // leave both settings as they are, which the first branch below checks.
        Fade().Enabled(false);
        Fade().Value(1.0f);
        ASSERT_TRUE(world.LoadScene(c.scene));
        if (c.fadeIn == 0.0f) {
            EXPECT_FALSE(Fade().Enabled()) << c.scene;
            EXPECT_FLOAT_EQ(Fade().Value(), 1.0f) << c.scene;
        } else {
            EXPECT_TRUE(Fade().Enabled()) << c.scene;
            EXPECT_FLOAT_EQ(Fade().m_duration, c.fadeIn) << c.scene;
            EXPECT_FLOAT_EQ(Fade().m_to, 0.0f) << c.scene;
        }
    }
}

// SceneLoadingManager::SwitchScene is a separate way in from the switcher: it notes the last and
// the next scene in statics and goes to the loading scene without touching the stack.
TEST_F(SceneFlowTest, MovingThroughTheLoadingSceneKeepsTheStackAndDoesNotFadeOut) {
    Switcher().stackScenes = {"UIBase"};
    SceneLoadingManager::SwitchScene("UIMail");
    // Checked before the first step, while the old scene is still active: this route starts no
    // fade-out.
    EXPECT_FALSE(Fade().Enabled());
    EXPECT_EQ(SceneLoadingManager::s_statics.lastSceneName, "UICheckUpdate");
    EXPECT_EQ(SceneLoadingManager::s_statics.nextSceneName, "UIMail");
    // A single frame is enough to reach the loading scene, as there is no fade to wait for.
    world.Step();
    EXPECT_EQ(Scene(), "Loading");
    EXPECT_EQ(Fade().m_to, 0.0f);  // only the loading scene's own fade-in
    EXPECT_EQ(Switcher().stackScenes, Stack{"UIBase"});
    // The background load activates the next scene after a few frames.
    world.Step(1.0f / 30.0f, 6);
    EXPECT_EQ(Scene(), "UIMail");
    EXPECT_EQ(SceneLoadingManager::s_statics.currSceneName, "UIMail");
    EXPECT_EQ(Switcher().stackScenes, Stack{"UIBase"});
}

// Before any test loads tips: a run never empties them again.
TEST_F(SceneFlowTest, WithoutTipsTheTipLabelStaysEmpty) {
    // Loading the scene directly bypasses SceneLoadingManager::SwitchScene, which would otherwise
    // set the next scene, so the test fills it in.
    SceneLoadingManager::s_statics.nextSceneName = "UIMail";
    ASSERT_TRUE(world.LoadScene("Loading"));
    world.Step();
    EXPECT_EQ(engine::ui::TestDriver::TextOf(Under("UIRoot", "Tips")), "");
}

// The draw counts from 0 and the picture names from 1: 0 gives pic_loading01 and 16 gives
// pic_loading17. A draw of 17 would ask for an eighteenth picture, so it is held at the last one.
TEST_F(SceneFlowTest, TheLoadingPictureCoversAllSeventeenNamesAndNoMore) {
    DataCenter::Conf().LoadLoadingTips(qeltest::ReadFixture("data/LoadingTips.xml"));
    struct Case {
        double draw;
        const char* picture;
    } cases[] = {{0, "pic_loading01"}, {16, "pic_loading17"}, {17, "pic_loading17"}};
    for (const auto& c : cases) {
        SceneLoadingManager::s_statics.nextSceneName = "UIMail";
        // The first scripted number picks the picture and the second the tip. That order matters:
        // if the loading scene drew them the other way round, the tip would change with each case.
        engine::Random::Script({c.draw, 2});
        ASSERT_TRUE(world.LoadScene("Loading"));
        world.Step();
        auto* icon = world.Find("UIRoot")
                         ->GetTransform()
                         .Find("Picture")
                         ->GetObject()
                         .GetComponent<engine::ui::Texture>();
        ASSERT_TRUE(icon->MainTexture()) << c.draw;
        EXPECT_EQ(icon->MainTexture()->m_name, c.picture);
        // The widget takes the size of the texture it was given, and the picture is then scaled
        // down to 0.7 as a whole.
        EXPECT_EQ(icon->Width(), icon->MainTexture()->m_width);
        EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 0.7f);
        EXPECT_EQ(engine::ui::TestDriver::TextOf(Under("UIRoot", "Tips")),
                  "Squad mode moves the whole team.");
    }
    EXPECT_EQ(engine::SceneObject::Find("Fade Anchor")->GetTransform().Position().x, 0.0f);
}

// The loading scene finds out that its target cannot be loaded, logs the name and sends the player
// to UIBase instead of waiting on.
TEST_F(SceneFlowTest, ASceneMissingFromTheBuildLeavesTheLoadingSceneForTheBase) {
    SceneLoadingManager::SwitchScene("Level_9_99");
    // After two short frames the error is logged and the new target chosen, but UIBase is not
    // active yet.
    world.Step(1.0f / 30.0f, 2);
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "Level_9_99"));
    EXPECT_EQ(SceneManager::s_statics.strSceneName, "UIBase");
    // 1.2 s is enough for the switcher's fade-out of one second, after which UIBase loads.
    world.Step(0.1f, 12);
    EXPECT_EQ(Scene(), "UIBase");
    // Unlike a move through the loading scene, this way out ends with UIBase on the stack.
    EXPECT_EQ(Switcher().stackScenes, Stack{"UIBase"});
}

TEST_F(SceneFlowTest, TheIntroMovieLeadsToTheTutorialBattle) {
    ASSERT_TRUE(world.LoadScene("UINewPlayerCGExcessive"));
    // One frame takes the intro through the movie and on to the loading scene, so the checks below
    // need no waiting.
    world.Step();
    EXPECT_EQ(engine::Movie::PlayCount(), 1);
    EXPECT_EQ(engine::Movie::LastPlayed(), "squad1.mp4");
    EXPECT_EQ(SceneLoadingManager::s_statics.nextSceneName, "NEW MAP");
    EXPECT_EQ(Scene(), "Loading");
}

TEST_F(SceneFlowTest, WithoutTheTutorialBattleInTheBuildTheIntroPassesItAndTheComicFollows) {
    // The build's index without the tutorial battle's scene.
    world.RegisterResource("Scenes/index.xml",
                           "<Scenes><Scene name=\"UICheckUpdate\"/><Scene name=\"Loading\"/><Scene "
                           "name=\"UIBase\"/><Scene name=\"UINewPlayerCGExcessive\"/><Scene "
                           "name=\"UICaricature\"/></Scenes>");
    // The index has to be read again for the replaced text to count. It now lacks NEW MAP, the
    // scene the intro goes to otherwise.
    ASSERT_TRUE(engine::SceneLoader::LoadIndex());
    // Cleared first, so that the true value further down can only come from the intro scene.
    DataCenter::Save().BattleTutorialFinished = false;
    ASSERT_TRUE(world.LoadScene("UINewPlayerCGExcessive"));
    world.Step();
    EXPECT_EQ(engine::Movie::PlayCount(), 1);
    EXPECT_EQ(SceneLoadingManager::s_statics.nextSceneName, "UICaricature");
    // The missing battle is saved as finished, along with its tutorial step, so progress moves
    // past it and the comic comes next.
    EXPECT_TRUE(DataCenter::Save().BattleTutorialFinished);
    EXPECT_EQ(DataCenter::Save().tutorialStep, Defined::TutorialStep::TutorialBattle);
    EXPECT_EQ(Scene(), "Loading");
}

// Both ways into the recovery end the battle and return to the boot scene. They differ in the
// account: a network error keeps the uuid, while a forced login clears it.
TEST_F(SceneFlowTest, ARecoveryDuringABattleRestartsAtTheBootScene) {
    struct Case {
        bool relogin;
        const char* uuidAfter;
    } cases[] = {{false, "player-1"}, {true, ""}};
    UtilAccountData& record = *qeltest::MakeAccountService()->accountData;
    for (const auto& c : cases) {
        // Set anew in each round and before the recovery, so the uuid read afterwards shows what
        // this round did.
        record.uuid("player-1");
        ASSERT_TRUE(world.LoadScene("Level_1_01"));
        world.Step();
        ASSERT_NE(GameBattle::Instance(), nullptr);
        // The slowed clock and the enemy count are moved off the values expected later, which
        // makes the reset visible.
        engine::Clock::TimeScale(0.25f);
        GameBattle::s_statics.enemyCount = 4;
        c.relogin ? UIUtil::OnSystemErrorNeedRelogin() : UIUtil::OnSystemNetError();
        // The clock and the count are put right within the call itself, before the battle scene
        // has gone.
        EXPECT_FLOAT_EQ(engine::Clock::TimeScale(), 1.0f);
        EXPECT_EQ(GameBattle::s_statics.enemyCount, 0);
        EXPECT_EQ(Scene(), "Level_1_01");  // the boot scene loads at the end of the frame
        world.Step();
        EXPECT_EQ(Scene(), "UICheckUpdate");
        EXPECT_EQ(record.uuid(), c.uuidAfter);
        EXPECT_TRUE(engine::Log::Contains("OnBreakOff ============== 6"));
        // The boot scene made no second copy of the persistent objects.
        int dialogs = 0;
        for (engine::SceneObject* o : engine::SceneObject::AllLiveObjects())
            dialogs += o->Name() == "UI Dialog";
        EXPECT_EQ(dialogs, 1);
    }
}

TEST_F(SceneFlowTest, BreakingOffABattleDetachesTheSoundLibrarysListener) {
    ASSERT_TRUE(world.LoadScene("Level_1_01"));
    world.Step();
    engine::AudioListener* ears = BAudioManager::instance()->AudioListener();
    ASSERT_NE(ears, nullptr);
    // The listener is hung under the battle's object, moved and scaled, so that each of the three
    // resets below has something to undo.
    ears->GetTransform().SetParent(&world.Find("Battle")->GetTransform());
    ears->GetTransform().LocalPosition(engine::Vector3(3, 1, 0));
    ears->GetTransform().LocalScale(engine::Vector3(2, 2, 2));
    // Called directly, without a scene change, so the detaching must be the work of OnBreakOff and
    // not of unloading the scene.
    GameBattle::Instance()->OnBreakOff();
    EXPECT_EQ(ears->GetObject().Parent(), nullptr);
    qeltest::ExpectNear(ears->GetTransform().LocalPosition(), engine::Vector3::Zero());
    qeltest::ExpectNear(ears->GetTransform().LocalScale(), engine::Vector3::One());
}

// Loads the build's first scene twice in a bare world. Objects that outlive a scene would be
// doubled by the second load if the scene made them without looking for existing ones.
TEST(ShippedScenes, TheFirstSceneMakesEachPersistentUIObjectOnce) {
    engine::testing::World world;
    RegisterGameComponents();
    for (int load = 0; load < 2; ++load) {
        ASSERT_TRUE(world.LoadScene(engine::SceneLoader::NameOf(0)));
        world.Step();
    }
    for (const char* name : {"Fade Anchor", "UI Dialog", "Effect Dialog"}) {
        int count = 0;
        // Goes through all live objects, because a search by name that stops at the first match
        // would not show a second copy.
        for (engine::SceneObject* o : engine::SceneObject::AllLiveObjects()) count += o->Name() == name;
        EXPECT_EQ(count, 1) << name;
    }
    ASSERT_NE(UIDialogManager::Instance(), nullptr);
    ASSERT_NE(UIEffectManager::Instance(), nullptr);
    ASSERT_NE(SceneManager::Instance(), nullptr);
    EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Error, "failed"));
}
