// The world map end to end against the development server's rules: a player wins the levels of the first
// node one after another through the home map (each level's mark opens its battle scene, the battle is
// won, and back home the next mark is open), which opens Nightmare and the second node, and enters it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "HomeScreenTestSupport.h"
#include "battle/GameBattle.h"
#include "battle_ui/BattleUIEvent.h"
#include "battle_ui/UIControlManager.h"
#include "data/DataCenter.h"
#include "data/DataConf.h"
#include "data/DataSave.h"
#include "devserver/DevPlayer.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Resources.h"
#include "engine/ui/TestDriver.h"
#include "home/UINewBaseManager.h"

using namespace VornQel;
using Page = UINewBaseManager::PageType;

namespace {

class WorldProgressTest : public qeltest::HomeScreenTest {
protected:
    void SetUp() override {
        HomeScreenTest::SetUp();
        // The shipped home scene, level scenes and scene index, not the test world's plain ones.
        for (const char* name : {"Scenes/UIBase.xml", "Scenes/Level_1_01.xml", "Scenes/index.xml"})
            engine::Resources::Unregister(name);
        engine::SceneLoader::LoadIndex();
        // The development server's world: the levels of the shipped documents, a player at 1-1.
        const qeltest::LoopbackPlayer::Rules rules = qeldev::PlayRules(QEL_SOURCE_DIR "/assets");
        Player().SetRules(rules);
        Player().Edit([&rules](qeltest::LoopbackPlayer::State& s) {
            qeltest::LoopbackPlayer::WorldNode first;
            for (int mode = 0; mode < 3; ++mode)
                first.stars[mode].assign(rules.world.front()[mode].size(), 0);
            s.worldNodes = {first};
        });
        DataCenter::Conf().LoadGameLevelNodeDataFromDisk();
        ASSERT_EQ(Exchange(RT::Get_WorldNodeList), 0);
        Save().bNewUser = false;
        Save().BattleTutorialFinished = true;
    }

    static UINewBaseManager* Home() { return UINewBaseManager::Instance(); }
    std::size_t Sent(const std::string& action) const { return game->RequestsFor(action).size(); }
    // The area's wave points after their fade-in.
    void ShowArea() { world.Step(0.1f, 11); }

    // From the area map: the level's mark, its confirm panel and its battle scene.
    void EnterLevel(int index, const std::string& scene) {
        engine::SceneObject* mark = PointButton("WavePoints/Wave" + std::to_string(index));
        ASSERT_NE(mark, nullptr) << "the mark of level " << index << " shows";
        ASSERT_TRUE(driver.Click(mark)) << driver.Error();
        ASSERT_TRUE(StepUntil([&] { return Shown("UIBase/ConfirmBattle") && Dialog().blockIds.empty(); }));
        EXPECT_EQ(Home()->nowPageType, Page::E_ConfirmWave);
        ASSERT_TRUE(driver.Click(At("UIBase/ConfirmBattle/Battle"))) << driver.Error();
        ASSERT_TRUE(ReachScene(scene));
        ASSERT_NE(GameBattle::Instance(), nullptr);
    }
    // Wins the running battle as the fight's end would, waits for the server's result and leaves by
    // the HUD's way out (the win panel's button, or the arena panel's own timer in an encounter).
    void WinAndReturn(std::size_t results) {
        using S = GameBattle::State;
        using Id = BattleUIEvent::UIControlID;
        GameBattle* battle = GameBattle::Instance();
        UIControlManager* controls = UIControlManager::Instance();
        // The start dialogue passed, the count-down run out: the fight is on.
        for (int i = 0; i < 100 && battle->GameState() != S::Game; ++i) {
            if (battle->GameState() == S::DialogStart) battle->GameState(S::Ready);
            world.Step(0.1f);
        }
        ASSERT_EQ(battle->GameState(), S::Game);
        battle->GameState(S::Win);
        // A first win with closing lines shows them first; their last line gives the win.
        if (battle->GameState() == S::DialogEnd) battle->GameState(S::Win);
        ASSERT_EQ(battle->GameState(), S::Win);
        ASSERT_TRUE(StepUntil([&] { return Sent("userHandler.battleWorldArea") == results; }))
            << "an encounter reports the level's result too";
        ASSERT_TRUE(StepUntil([&] { return battle->bGetBattleResultData; }));
        if (!DataCenter::State().isPVPMode()) {
            engine::SceneObject* ok = controls->GetControl(Id::Win_BT_OK);
            ASSERT_NE(ok, nullptr);
            for (int i = 0; i < 200 && !ok->ActiveInHierarchy(); ++i) world.Step(0.05f);
            // The first win of 1-2 asks for a review over the panel: not now.
            if (Shown("UI Dialog/Review")) {
                ASSERT_TRUE(driver.Click(At("UI Dialog/Review/Close"))) << driver.Error();
            }
            ASSERT_TRUE(driver.Click(ok)) << driver.Error();
        }
        ASSERT_TRUE(ReachScene("UIBase"));
        ASSERT_TRUE(Settle());
        EXPECT_FALSE(DataCenter::State().isPVPMode());
        ASSERT_EQ(Home()->nowPageType, Page::E_AreaMap);
        ShowArea();
    }
};

}  // namespace

TEST_F(WorldProgressTest, WinningTheFirstNodeLevelByLevelOpensNightmareAndTheSecondNode) {
    ASSERT_TRUE(Open("UIBase"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(driver.Click(PointButton("StagePoints/Stage0"))) << driver.Error();
    world.Step(0.1f, 7);
    ShowArea();
    ASSERT_EQ(Home()->nowPageType, Page::E_AreaMap);

    const auto levels = DataCenter::Conf().GetCurrentGameLevelList(Defined::LevelMode::Normal);
    ASSERT_TRUE(levels);
    constexpr int kLevels = 18;  // the arena's record closes the list and has no mark
    ASSERT_EQ(levels->size(), kLevels + 1u);
    bool golden = false;
    for (int k = 0; k < kLevels; ++k) {
        SCOPED_TRACE("level index " + std::to_string(k));
        const DataSave& save = Save();
        EXPECT_TRUE(save.isGameLevelUnlocked(0, k, Defined::LevelMode::Normal));
        EXPECT_FALSE(save.isGameLevelUnlocked(0, k + 1, Defined::LevelMode::Normal));
        char scene[16];
        std::snprintf(scene, sizeof scene, "Level_1_%02d", k + 1);
        EXPECT_EQ((*levels)[static_cast<std::size_t>(k)]->id, scene);
        EnterLevel(k, scene);
        if (HasFatalFailure()) return;
        golden = golden || (save.selectLevelDropData() && save.selectLevelDropData()->bDropGoldenMonster);
        WinAndReturn(static_cast<std::size_t>(k) + 1);
        if (HasFatalFailure()) return;
    }
    EXPECT_TRUE(golden) << "a golden goblin came now and then";

    // Normal done: Nightmare opens at its first level, Hell stays shut, and the second node is open.
    EXPECT_EQ(Save().GetCurrentUnlockedLevelMode(0), 1);
    EXPECT_TRUE(Save().isGameLevelUnlocked(0, 0, Defined::LevelMode::Hard));
    EXPECT_FALSE(Save().isGameLevelUnlocked(0, 1, Defined::LevelMode::Hard));
    EXPECT_FALSE(Save().isGameLevelUnlocked(0, 0, Defined::LevelMode::Hell));
    EXPECT_FALSE(Shown("UIBase/Map/Difficulty/Hard/DisableClickMsg"));
    EXPECT_TRUE(Shown("UIBase/Map/Difficulty/Hell/DisableClickMsg"));
    ASSERT_TRUE(Save().isWorldLevelUnlocked(1));

    // Back on the world view, the second node's point opens its area and its first level.
    ASSERT_TRUE(driver.Click(At("UIBase/TopBar/Back"))) << driver.Error();
    world.Step(0.1f, 12);
    ASSERT_EQ(Home()->nowPageType, Page::E_WorldMap);
    ASSERT_TRUE(driver.Click(PointButton("StagePoints/Stage1"))) << driver.Error();
    world.Step(0.1f, 7);
    ShowArea();
    ASSERT_EQ(Home()->nowPageType, Page::E_AreaMap);
    EXPECT_EQ(DataCenter::State().selectWorldNode(), 1);
    EXPECT_EQ(TextAt("UIBase/TopBar/Title"), "Harbour");
    EnterLevel(0, "Level_2_01");
}
