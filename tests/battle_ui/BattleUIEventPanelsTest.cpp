// The panels of the battle states on the shipped HUD: the start count-down, the level's dialogue and its
// timing, the win panel's sequence for fewer than three and for three stars, the quit destinations, a
// double quit, the arena win label, and whole battles that end through the panels (win, counters, OK,
// quit; fall, refused revive, failure panel, quit).
#include <gtest/gtest.h>

#include <optional>

#include "battle/Player.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/UIControlManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/FileUtil.h"
#include "data/GameProgressData.h"
#include "data/LevelDropData.h"
#include "data/Util.h"
#include "engine/assets/AssetDocument.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/services/Config.h"
#include "engine/ui/Button.h"
#include "engine/ui/TestDriver.h"
#include "engine/ui/Toggle.h"
#include "fixtures/LevelBattle.h"
#include "fixtures/NetHelpers.h"
#include "fixtures/TestSupport.h"
#include "loopback/LoopbackServer.h"
#include "net/HttpRequestHandle.h"
#include "ui/FadeInfoScript.h"
#include "ui/SceneLoadingManager.h"
#include "ui/TypewriterEffectEx.h"
#include "ui/UIUtil.h"

using namespace VornQel;
using State = GameBattle::State;
using Id = BattleUIEvent::UIControlID;

namespace {

constexpr std::uint32_t kSeed = 20261229u;
constexpr float kStep = 0.25f;  // an exact binary step, so that whole seconds are whole frames

class BattlePanels : public ::testing::Test {
protected:
    BattlePanels() {
        // The quit writes the save file: the test configuration's keys, the world's own folder.
        std::string error;
        EXPECT_TRUE(engine::Config::Load(qeltest::FixturePath("test.ini"), error)) << error;
        engine::Config::Set("DataFolder", world.DataFolder().string());
        FileUtil::SetSavePath(world.DataFolder().string());
        m_level.emplace(world);
        // The persistent fade, dialog layer and busy overlays that the boot scene brings.
        for (const char* path : {"UI/FadeAnchor", "UI/UIDialog", "UI/EffectDialog"})
            if (engine::SceneObject* templ = engine::AssetDocument::LoadTemplate(path))
                engine::Instantiate(*templ)->Name(templ->Name());
        world.Step();
    }
    ~BattlePanels() override { Util::s_statics.autoControl = false; }

    // The level without dialogues (its second) unless said otherwise.
    bool Start(int levelIndex = 1, qeltest::LevelBattle::Team team = {}) {
        if (!Level().Start(team, kSeed, levelIndex)) return false;
        battle = Level().Battle();
        return true;
    }
    static engine::SceneObject* Widget(Id id) {
        return UIControlManager::Instance()->GetControl(static_cast<int>(id));
    }
    static BattleUIEvent& Event(Id id) { return *Widget(id)->GetComponent<BattleUIEvent>(); }
    // The HUD's object whose path ends with that one, shown or hidden.
    static engine::SceneObject* Part(const std::string& path) {
        engine::SceneObject* gui = engine::SceneObject::Find("GUI");
        return gui ? Below(gui->GetTransform(), "", path) : nullptr;
    }
    static engine::SceneObject* Below(engine::Transform& t, const std::string& at, const std::string& path) {
        for (int i = 0; i < t.ChildCount(); ++i) {
            engine::Transform& child = *t.GetChild(i);
            const std::string here = at + "/" + child.GetObject().Name();
            if (here.size() >= path.size() + 1 &&
                here.compare(here.size() - path.size(), path.size(), path) == 0 &&
                here[here.size() - path.size() - 1] == '/')
                return &child.GetObject();
            if (engine::SceneObject* found = Below(child, here, path)) return found;
        }
        return nullptr;
    }
    static bool Shown(engine::SceneObject* o) { return o && o->ActiveInHierarchy(); }
    static bool Shown(Id id) { return Shown(Widget(id)); }
    void Steps(int n) { world.Step(kStep, n); }
    // Steps until the condition holds; the steps taken, or -1 after the limit.
    int StepsUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Steps(1);
        }
        return done() ? limit : -1;
    }
    static std::string DialogText() { return engine::ui::TestDriver::TextOf(Part("Box/Text")); }
    static bool Typed() {
        engine::SceneObject* text = Part("Box/Text");
        auto* typewriter = text ? text->GetComponent<TypewriterEffectEx>() : nullptr;
        return typewriter && typewriter->ShowFinish();
    }

    engine::testing::World world;
    std::optional<qeltest::LevelBattle> m_level;
    qeltest::LevelBattle& Level() { return *m_level; }
    GameBattle* battle = nullptr;
    engine::ui::TestDriver driver{kStep};
};

}  // namespace

TEST_F(BattlePanels, TheCountDownShowsThreeTwoOneASecondEachThenTheFightBeginsAndIsStamped) {
    ASSERT_TRUE(Start());
    ASSERT_EQ(battle->GameState(), State::Ready);
    engine::SceneObject* numbers[] = {Part("Num1"), Part("Num2"), Part("Num3")};
    Steps(1);
    EXPECT_TRUE(Shown(numbers[2]));
    EXPECT_FALSE(Shown(numbers[1]));
    Steps(3);  // 1 s
    EXPECT_FALSE(Shown(numbers[2]));
    EXPECT_TRUE(Shown(numbers[1]));
    Steps(4);  // 2 s
    EXPECT_TRUE(Shown(numbers[0]));
    Steps(3);
    EXPECT_EQ(battle->GameState(), State::Ready);
    Steps(1);  // 3 s
    EXPECT_EQ(battle->GameState(), State::Game);
    EXPECT_FALSE(Shown(Id::Panel_GameReady));
    EXPECT_FALSE(battle->IsPause());  // a veteran's fight is not held for the tutorial
    EXPECT_FLOAT_EQ(DataCenter::State().battleTime(),
                    static_cast<float>(engine::Clock::RealtimeSinceStartup()));
}

TEST_F(BattlePanels, DialogueLinesStayTwoSecondsAfterTypingAndTheEndDialogueStartsItsTimerAgain) {
    ASSERT_TRUE(Start(0));  // two start lines, one end line
    ASSERT_EQ(battle->GameState(), State::DialogStart);
    // A speaker without a record in the hero table: the line alone.
    ASSERT_EQ(DataCenter::Conf().GetHeroDataByIndex(0), nullptr);
    Steps(1);
    ASSERT_GE(StepsUntil(Typed, 120), 0);
    EXPECT_EQ(DialogText(), "Stay close. Whatever took this district is still here.");
    Steps(7);
    EXPECT_EQ(DialogText(), "Stay close. Whatever took this district is still here.");
    Steps(1);  // 2 s after the last character: the next line, without a speaker
    EXPECT_EQ(battle->GameState(), State::DialogStart);
    EXPECT_FALSE(Shown(Part("Box/Frame")));
    EXPECT_EQ(engine::ui::TestDriver::SpriteOf(Part("Box/Portrait")), "");
    ASSERT_GE(StepsUntil(Typed, 120), 0);
    EXPECT_EQ(DialogText(), "Radio: Signal lost...");
    Steps(7);
    EXPECT_EQ(battle->GameState(), State::DialogStart);
    Steps(1);
    EXPECT_EQ(battle->GameState(), State::Ready);
    EXPECT_FALSE(Shown(Id::Dialog));

    // The end dialogue of one line, said by a hero: its name and portrait, the full time, then the win.
    Steps(12);
    ASSERT_EQ(battle->GameState(), State::Game);
    battle->GameState(State::DialogEnd);
    EXPECT_TRUE(Shown(Id::Dialog));
    ASSERT_GE(StepsUntil(Typed, 120), 0);
    auto mike = DataCenter::Conf().GetHeroDataByIndex(1);
    ASSERT_NE(mike, nullptr);
    EXPECT_EQ(DialogText(), mike->name + ":That was the last of them. Move on.");
    EXPECT_EQ(engine::ui::TestDriver::SpriteOf(Part("Box/Portrait")), mike->iconFileName);
    Steps(7);
    EXPECT_EQ(battle->GameState(), State::DialogEnd);
    Steps(1);
    EXPECT_EQ(battle->GameState(), State::Win);
}

TEST_F(BattlePanels, TheWinPanelWaitsForTheReplyThenCountsAndShowsStarsAndOkInItsOrder) {
    struct Case {
        int stars;
        int okAfterStars;  // steps from the stars to OK
        bool extras;
    };
    for (Case c : {Case{2, 1, false}, Case{3, 4, true}}) {
        SCOPED_TRACE(c.stars);
        ASSERT_TRUE(Start());
        DataCenter::Save().selectLevelDropData()->extraCrystal = 5;
        DataCenter::Save().selectLevelDropData()->exp = 40;
        Level().ToGame();
        battle->getCrystalInBattle = 0;
        // Two stars: the fight took longer than the level's limit.
        const float took = c.stars == 3 ? 10.0f : 1000.0f;
        DataCenter::State().battleTime(static_cast<float>(engine::Clock::RealtimeSinceStartup()) - took);
        battle->GameState(State::Win);
        ASSERT_EQ(DataCenter::State().battleStars(), c.stars);
        EXPECT_TRUE(Shown(Part("Waiting")));
        EXPECT_FALSE(Shown(Part("Results")));
        EXPECT_EQ(Shown(Part("Waiting/Star3")), c.stars == 3);
        // 3.5 s pass without the result reply: the panel keeps waiting.
        Steps(16);
        EXPECT_FALSE(Shown(Part("Results")));
        battle->bGetBattleResultData = true;  // the reply
        Steps(1);
        EXPECT_TRUE(Shown(Part("Results")));
        EXPECT_FALSE(Shown(Part("Waiting")));
        EXPECT_FALSE(Shown(Id::Win_BT_OK));
        // The counters run up in 0.5 s; a counter of nothing hides its icon.
        Steps(1);
        EXPECT_EQ(engine::ui::TestDriver::TextOf(Widget(Id::Win_Label_Money)), "50");
        Steps(1);
        EXPECT_EQ(engine::ui::TestDriver::TextOf(Widget(Id::Win_Label_Money)), "100");
        EXPECT_EQ(engine::ui::TestDriver::TextOf(Widget(Id::Win_Label_TeamExp)), "40");
        EXPECT_FALSE(Shown(Part("Results/Win_Label_Crystal/Icon")));
        EXPECT_TRUE(Shown(Part("Results/Win_Label_Money/Icon")));
        EXPECT_EQ(engine::ui::TestDriver::TextOf(Widget(Id::Win_Label_BattleTime)),
                  "BATTLE TIME:" + UIUtil::TimeLeft(static_cast<std::int64_t>(took)));
        // The stars come 1 s after the results.
        Steps(1);
        EXPECT_FALSE(Shown(Part("Win_StarIcons/Star1")));
        Steps(1);
        EXPECT_TRUE(Shown(Part("Win_StarIcons/Star2")));
        EXPECT_EQ(Shown(Part("Win_StarIcons/Star3")), c.stars == 3);
        EXPECT_FALSE(Shown(Id::Win_BT_OK));
        Steps(c.okAfterStars - 1);
        EXPECT_FALSE(Shown(Id::Win_BT_OK));
        Steps(1);
        EXPECT_TRUE(Shown(Id::Win_BT_OK));
        EXPECT_EQ(Shown(Id::Win_ExtraRewards), c.extras);
        Steps(1);  // the extra rewards lay themselves out
        if (c.extras) {
            EXPECT_TRUE(Shown(Part("Items/ItemCrystal")));
            EXPECT_FALSE(Shown(Part("Items/ItemMoney")));
            EXPECT_EQ(Part("Items/ItemCrystal")->GetTransform().LocalPosition(),
                      Part("Items/ItemPos1")->GetTransform().LocalPosition());
            EXPECT_EQ(engine::ui::TestDriver::TextOf(Part("Items/ItemCrystal")), "5");
        }
        Steps(7);
        EXPECT_EQ(Shown(Id::Win_ExtraRewards), c.extras);
        Level().Leave();
    }
}

TEST_F(BattlePanels, QuitGoesToTheDestinationOfItsBattleAndPlayer) {
    struct Case {
        bool arena, newUser, won;
        const char* scene;
    };
    for (Case c : {Case{true, false, true, "UIArena"}, Case{true, true, false, "UIArena"},
                   Case{false, true, true, "UICaricature"}, Case{false, true, false, "UICheckUpdate"},
                   Case{false, false, true, "UIBase"}, Case{false, false, false, "UIBase"}})
        EXPECT_EQ(BattleUIEvent::QuitDestination(c.arena, c.newUser, c.won), c.scene)
            << c.arena << c.newUser << c.won;
    // An encounter is fought as an arena battle but quits to the home screen, its arena flag cleared.
    ASSERT_TRUE(Start());
    DataCenter::State().isEncounterLevel(true);
    DataCenter::State().isPVPMode(true);
    engine::Clock::TimeScale(0.0f);
    Event(Id::Win_BT_OK).Quit();
    EXPECT_FALSE(DataCenter::State().isPVPMode());
    EXPECT_EQ(SceneLoadingManager::s_statics.nextSceneName, "UIBase");
    EXPECT_EQ(engine::Clock::TimeScale(), 1.0f);
    DataCenter::State().isEncounterLevel(false);
}

TEST_F(BattlePanels, AQuitButtonClickedTwiceFadesOnceAndLeavesOnce) {
    ASSERT_TRUE(Start());
    Level().ToGame();
    Level().Frame();
    ASSERT_TRUE(driver.Click(Widget(Id::BT_Pause))) << driver.Error();
    ASSERT_EQ(battle->GameState(), State::Pause);
    EXPECT_TRUE(Shown(Id::Panel_GamePause));
    ASSERT_TRUE(driver.Click(Widget(Id::Pause_BT_Quit))) << driver.Error();
    engine::ui::TweenAlpha& fade = *FadeInfoScript::Instance()->tweenAlpha;
    const float first = fade.TweenFactor();
    EXPECT_GT(first, 0.0f);
    EXPECT_FALSE(Widget(Id::Pause_BT_Quit)->GetComponent<engine::ui::Button>()->IsEnabled());
    EXPECT_FALSE(Widget(Id::Pause_BT_Resume)->GetComponent<engine::ui::Button>()->IsEnabled());
    driver.Click(Widget(Id::Pause_BT_Quit));  // taken, but the button is off
    EXPECT_GT(fade.TweenFactor(), first);     // the fade was not started again
    EXPECT_EQ(SceneLoadingManager::s_statics.nextSceneName, "");
    // The fade ends 1 s after the first click: the loading scene, on to the home screen.
    Steps(1);
    EXPECT_EQ(SceneLoadingManager::s_statics.nextSceneName, "UIBase");
    EXPECT_EQ(engine::SceneLoader::ActiveSceneName(), "Loading");
    EXPECT_EQ(engine::Clock::TimeScale(), 1.0f);
}

TEST_F(BattlePanels, TheArenaWinLabelSlidesInEvenAfterAZeroFirstFrameAndTheBattleQuits) {
    engine::Screen::SetSize(1136, 640);
    ASSERT_TRUE(Start());
    world.RegisterResource("UI/TestArenaWin.xml", R"(<Object name="PVP_PanelGameWin">
      <BattleUIEvent controlID="331"/>
      <Object name="labelWin"><Label width="300" height="60" text="WIN"/></Object>
    </Object>)");
    engine::SceneObject* panel = engine::Instantiate(*engine::AssetDocument::LoadTemplate("UI/TestArenaWin"));
    panel->SetActive(true);
    world.Step(0.0f);  // the panel starts on a frame of no time
    engine::SceneObject* label = panel->GetTransform().Find("labelWin")
                                     ? &panel->GetTransform().Find("labelWin")->GetObject()
                                     : nullptr;
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(label->GetTransform().LocalPosition().x, -568.0f);
    Level().ToGame();
    DataCenter::State().isPVPMode(true);
    battle->GameState(State::Win);  // the arena shows its own panel
    panel->SetActive(true);
    world.Step(0.0f);
    EXPECT_EQ(label->GetTransform().LocalPosition().x, -568.0f);
    Steps(1);  // 0.25 s of 0.45
    EXPECT_NEAR(label->GetTransform().LocalPosition().x, -568.0f + 568.0f / 0.45f * kStep, 1e-3);
    Steps(1);
    EXPECT_EQ(label->GetTransform().LocalPosition().x, 0.0f);
    // 3 s at the centre, then the fade of 1 s, then the arena screen.
    Steps(8);
    EXPECT_EQ(SceneLoadingManager::s_statics.nextSceneName, "");
    EXPECT_GE(StepsUntil([] { return SceneLoadingManager::s_statics.nextSceneName == "UIArena"; }, 20), 0);
    DataCenter::State().isPVPMode(false);
}

TEST_F(BattlePanels, ThePauseOptionsSlideTheirKnobsSwitchTheCameraViewAndTheHeroSwitching) {
    ASSERT_TRUE(Start());
    Level().ToGame();
    DataSave& save = DataCenter::Save();
    save.PlayMusic(true);
    save.CameraView(Defined::CameraView::Default);
    save.m_bCanChangeTeamMember = false;
    battle->GameState(State::Pause);
    Steps(1);
    engine::SceneObject* knob = Part("Pause_BT_Music/cusor");
    EXPECT_EQ(knob->GetTransform().LocalPosition().x, -17.0f);
    EXPECT_EQ(engine::ui::TestDriver::TextOf(Part("Pause_BT_Music/Label")), "OFF");
    // Music off: the knob slides 5 units a frame to 17, where the label says "ON".
    ASSERT_TRUE(driver.Click(Widget(Id::Pause_BT_Music))) << driver.Error();
    EXPECT_FALSE(save.PlayMusic());
    Steps(5);
    EXPECT_LT(knob->GetTransform().LocalPosition().x, 17.0f);
    EXPECT_EQ(engine::ui::TestDriver::TextOf(Part("Pause_BT_Music/Label")), "OFF");
    Steps(1);
    EXPECT_EQ(knob->GetTransform().LocalPosition().x, 17.0f);
    EXPECT_EQ(engine::ui::TestDriver::TextOf(Part("Pause_BT_Music/Label")), "ON");
    EXPECT_EQ(Part("Pause_BT_Music/Label")->GetTransform().LocalPosition().x, -17.0f);
    // The close view.
    EXPECT_TRUE(Part("CameraView/Default")->GetComponent<engine::ui::Toggle>()->Value());
    ASSERT_TRUE(driver.Click(Part("CameraView/Close"))) << driver.Error();
    EXPECT_EQ(save.CameraView(), Defined::CameraView::Close);
    EXPECT_EQ(battle->m_cameraViewDisY, 8.5f);
    // Hero switching on: the skills go back to the heroes themselves.
    ASSERT_TRUE(driver.Click(Widget(Id::SwitchPlayer))) << driver.Error();
    EXPECT_TRUE(save.m_bCanChangeTeamMember);
    EXPECT_FALSE(save.m_bManualUseSkill);
    EXPECT_EQ(engine::ui::TestDriver::TextOf(Widget(Id::SwitchPlayer)), "SWITCH PLAYER      ON");
    EXPECT_FALSE(Shown(Part("SkillManager/AnchorTopLeft/Skill1")));
    // Resume.
    // The press resumes (the panel goes before the finger lifts).
    ASSERT_TRUE(driver.Press(Widget(Id::Pause_BT_Resume))) << driver.Error();
    driver.Release();
    EXPECT_EQ(battle->GameState(), State::Game);
    EXPECT_FALSE(Shown(Id::Panel_GamePause));
    EXPECT_FALSE(BattleUIEvent::s_statics.anyButtonDown);
    // Squad mode puts the skills in the player's hands: a button for each teammate of the five.
    battle->SetSquadMode(true);
    for (const char* button : {"Skill1", "Skill2", "Skill3", "Skill4"})
        EXPECT_TRUE(Shown(Part(std::string("SkillManager/AnchorTopLeft/") + button))) << button;
}

TEST_F(BattlePanels, TheDeveloperCameraButtonsActOnlyInDeveloperBuilds) {
    ASSERT_TRUE(Start());
    Level().ToGame();
    world.RegisterResource("UI/TestCameraButtons.xml", R"(<Object name="DebugButtons">
      <Object name="Mode1"><BattleUIEvent controlID="456"/></Object>
      <Object name="Mode2"><BattleUIEvent controlID="457"/></Object>
    </Object>)");
    engine::SceneObject* buttons =
        engine::Instantiate(*engine::AssetDocument::LoadTemplate("UI/TestCameraButtons"));
    buttons->SetActive(true);
    Steps(1);
    auto& mode1 = *buttons->GetTransform().Find("Mode1")->GetObject().GetComponent<BattleUIEvent>();
    auto& mode2 = *buttons->GetTransform().Find("Mode2")->GetObject().GetComponent<BattleUIEvent>();
    ASSERT_EQ(GameBattle::s_statics.debugCameraMode, 2);
    mode1.OnClick();
    EXPECT_EQ(GameBattle::s_statics.debugCameraMode, QEL_DEVELOPER ? 0 : 2);
    mode1.OnClick();
    EXPECT_EQ(GameBattle::s_statics.debugCameraMode, 2);
    mode2.OnClick();
    EXPECT_EQ(GameBattle::s_statics.debugCameraMode, QEL_DEVELOPER ? 1 : 2);
}

// ---- Whole battles that end through the panels ----

TEST_F(BattlePanels, AWonBattleCountsItsResultAndOkQuitsToTheHomeScreen) {
    qeltest::LoopbackServer game(qeltest::LoopbackServer::Role::GameServer, qeltest::kTestKey);
    // The result reply: the stars and currencies, the level's rewards for the panel, the progress.
    const nlohmann::json node{{"modeProgress", 1},
                              {"normalProgress", 2},
                              {"hardProgress", 0},
                              {"hellProgress", 0},
                              {"normalStars", {0, 3, 0}},
                              {"hardStars", nlohmann::json::array()},
                              {"hellStars", nlohmann::json::array()}};
    const nlohmann::json reply{{"code", "0"},
                               {"stars", "3"},
                               {"exp", "55"},
                               {"teamLevel", "4"},
                               {"teamMaxExp", 120},
                               {"money", "1500"},
                               {"crystal", 60},
                               {"honor", "8"},
                               {"rewardExp", "30"},
                               {"rewardMoney", "200"},
                               {"rewardCrystal", "2"},
                               {"rewardHonor", "1"},
                               {"unlockInfos", nlohmann::json::array()},
                               {"worldNodeIndex", 0},
                               {"worldNodes", {node}}};
    game.On("userHandler.battleWorldArea", [reply](const nlohmann::json&) { return reply; });
    auto progress = std::make_shared<GameProgressData>();
    // A replay of the level: a first win of it would ask for a review over the panel.
    progress->levelStars.Set(Defined::LevelMode::Normal, {3, 2, 0});
    DataCenter::Save().SetWorldNodeProgress({progress});
    ASSERT_TRUE(Start());
    // The dispatcher lives in the battle scene.
    auto* requests = engine::SceneObject::Create("HttpRequestHandle")->AddComponent<HttpRequestHandle>();
    requests->Init(game.Url(), game.Url(), game.Url(), qeltest::kTestKey);
    // The count-down brings the fight.
    for (int i = 0; i < 30 * 4 && battle->GameState() == State::Ready; ++i) Level().Frame();
    ASSERT_EQ(battle->GameState(), State::Game);
    Level().WalkTo({4, 0, 5}, 1.0f, 30 * 10);
    Level().FightOut(30 * 180, nullptr, 100000.0f);
    ASSERT_EQ(battle->GameState(), State::Win);
    EXPECT_TRUE(Shown(Id::Panel_GameWin));
    ASSERT_TRUE(qeltest::PollUntil([&] {
        Level().Frame();
        return Shown(Id::Win_BT_OK);
    }));
    EXPECT_TRUE(battle->bGetBattleResultData);
    EXPECT_EQ(engine::ui::TestDriver::TextOf(Widget(Id::Win_Label_Money)), "200");
    EXPECT_EQ(engine::ui::TestDriver::TextOf(Widget(Id::Win_Label_TeamExp)), "30");
    ASSERT_TRUE(driver.Click(Widget(Id::Win_BT_OK))) << driver.Error();
    for (int i = 0; i < 40 && SceneLoadingManager::s_statics.nextSceneName.empty(); ++i) Level().Frame();
    EXPECT_EQ(SceneLoadingManager::s_statics.nextSceneName, "UIBase");
}

TEST_F(BattlePanels, AFallenSquadWhoseReviveIsRefusedSeesTheFailurePanelAndQuits) {
    qeltest::LoopbackServer game(qeltest::LoopbackServer::Role::GameServer, qeltest::kTestKey);
    game.On("userHandler.battleWorldArea", [](const nlohmann::json&) {
        return nlohmann::json{{"code", "0"}};
    });
    game.On("userHandler.reviveHeroes", [](const nlohmann::json&) {
        return nlohmann::json{{"code", "noCrystal"}};
    });
    // One first-level hero on automatic control against the first point.
    Util::s_statics.autoControl = true;
    ASSERT_TRUE(Start(0, {1, 1}));
    auto* requests = engine::SceneObject::Create("HttpRequestHandle")->AddComponent<HttpRequestHandle>();
    requests->Init(game.Url(), game.Url(), game.Url(), qeltest::kTestKey);
    Level().ToGame();
    Level().PlaceSquad({4, 0, 8});
    for (int i = 0; i < 30 * 90 && battle->GameState() == State::Game; ++i) Level().Frame();
    ASSERT_EQ(battle->GameState(), State::Failed);
    ASSERT_TRUE(Shown(Id::Panel_Resurgence));
    EXPECT_EQ(engine::ui::TestDriver::TextOf(Part("Panel_Resurgence/Message")),
              "Revive now, or you won't get any reward.(0/3)");
    EXPECT_EQ(engine::ui::TestDriver::TextOf(Part("CostIcon/Cost")), "free");
    ASSERT_TRUE(driver.Click(Part("BT_Revive"))) << driver.Error();
    ASSERT_TRUE(qeltest::PollUntil([&] {
        Level().Frame();
        return Shown(Id::Panel_GameFailed);
    }));
    EXPECT_FALSE(Shown(Id::Panel_Resurgence));
    EXPECT_EQ(DataCenter::State().battleResult(), Defined::BattleResult::Failed);
    int frames = 0;
    for (; frames < 30 * 15 && SceneLoadingManager::s_statics.nextSceneName.empty(); ++frames)
        Level().Frame();
    // The fall's slow motion stretches the panel's 3 s.
    EXPECT_EQ(SceneLoadingManager::s_statics.nextSceneName, "UIBase");
}
