// The home screen's controller on the shipped "UIBase" scene against the loopback servers.
#include <algorithm>

#include "BaseScreenTestSupport.h"
#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/UIConstant.h"
#include "engine/core/Log.h"
#include "ui/SceneLoadingManager.h"

using namespace VornQel;
using qeltest::BaseScreenTest;
using Page = UINewBaseManager::PageType;

namespace {

// The transport's task id of the first logged request of the type (task ids count the sends); -1 none.
int TaskIdOf(const std::string& requestType) {
    for (const engine::Log::Line& line : engine::Log::Captured()) {
        if (line.text.find("requestType:" + requestType + " ") == std::string::npos) continue;
        const std::size_t at = line.text.find("taskId:");
        if (at != std::string::npos) return std::atoi(line.text.c_str() + at + 7);
    }
    return -1;
}

}  // namespace

TEST_F(BaseScreenTest, TheFirstFrameSendsTheHeartbeatThenTheProfileAndPollsTheChat) {
    State().lastSceneType(Defined::SceneType::Battle);
    Save().bNewUser = true;  // a new player back from a battle gets the world view
    engine::Log::StartCapture();
    OpenHome();
    // The profile is awaited under busy 47; the heartbeat has no overlay.
    EXPECT_EQ(Dialog().blockIds, std::vector<int>{UINewBaseManager::kBusyProfile});
    EXPECT_EQ(State().lastSceneType(), Defined::SceneType::Menu);
    ASSERT_TRUE(StepUntil([&] { return Dialog().blockIds.empty(); }));
    // The heartbeat goes out first, then the profile.
    ASSERT_TRUE(StepUntil([&] { return TaskIdOf("HeartBeat") > 0; }));
    EXPECT_GT(TaskIdOf("Get_PlayerData"), TaskIdOf("HeartBeat"));
    // The heartbeat's counters light the mail and achievement badges.
    ASSERT_TRUE(StepUntil([&] { return Shown("UIBase/Buttons/Mail/NewTips"); }));
    EXPECT_TRUE(Shown("UIBase/Buttons/Achievements/NewTips"));
    EXPECT_FALSE(engine::Log::Contains(engine::Log::Level::Warning, "tutorialStep"));
    engine::Log::StopCapture();

    // The chat poll: 0.1 s after the start, then 15 s of game time after each answered poll.
    auto polls = [&] { return chat->RequestsFor("messageHandler.listChats").size(); };
    auto answered = [&] { return handle->m_requestCallBack.count(RT::Chat_GetMsgList) == 0; };
    ASSERT_TRUE(StepUntil([&] { return polls() == 1 && answered(); }));
    world.Step(0.1f, 148);
    EXPECT_EQ(polls(), 1u);
    world.Step(0.1f, 3);
    ASSERT_TRUE(StepUntil([&] { return polls() == 2 && answered(); }));

    // A refused poll ends the polling.
    Player().Refuse("messageHandler.listChats", "error");
    world.Step(0.1f, 151);
    ASSERT_TRUE(StepUntil([&] { return polls() == 3 && answered(); }));
    world.Step(0.1f, 320);
    EXPECT_EQ(polls(), 3u);
}

TEST_F(BaseScreenTest, TheFirstViewFollowsWhereThePlayerCameFrom) {
    struct Case {
        const char* what;
        Defined::SceneType last;
        bool newUser;
        bool leftFromWorldView;
        Page page;
    };
    const Case cases[] = {
        {"after a battle", Defined::SceneType::Battle, false, true, Page::E_AreaMap},
        {"after a screen left from an area", Defined::SceneType::Menu, false, false, Page::E_AreaMap},
        {"after a screen left from the world", Defined::SceneType::Menu, false, true, Page::E_WorldMap},
        {"a new player after the tutorial battle", Defined::SceneType::Battle, true, false, Page::E_WorldMap},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Progress({2, 1});  // two nodes open: the current one is node 1
        State().lastSceneType(c.last);
        State().selectWorldNode(0);
        Save().bNewUser = c.newUser;
        UIUtil::s_statics.bStageMapChangedUI = c.leftFromWorldView;
        DataCenter::Conf().LoadSelectGameLevelDataFromDisk("GameLevel_001");
        OpenHome();
        // A new player is "newbie" until the profile comes back.
        EXPECT_EQ(engine::ui::TestDriver::TextOf(At("UIBase/TeamInfo/Name")) == "newbie", c.newUser);
        world.Step(0.02f);
        EXPECT_EQ(Home()->nowPageType, c.page);
        const engine::Vector3 rig = Camera().globalCameraTrans->GetTransform().LocalPosition();
        if (c.page == Page::E_AreaMap) {
            // Node 0's area, without a flight, with its wave points.
            qeltest::ExpectNear(rig, At("Map3D/CameraMarks/Area0")->GetTransform().LocalPosition());
            EXPECT_FALSE(UIUtil::s_statics.bStageMapChangedUI);
            EXPECT_NE(At("UIBase/Map/WavePoints/Wave0"), nullptr);
            EXPECT_TRUE(Shown("UIBase/TopBar/Back"));
        } else {
            // The world view centred on the last unlocked node.
            qeltest::ExpectNear(rig, At("Map3D/CameraMarks/World1")->GetTransform().LocalPosition());
            EXPECT_TRUE(UIUtil::s_statics.bStageMapChangedUI);
            EXPECT_NE(At("UIBase/Map/StagePoints/Stage1"), nullptr);
            EXPECT_FALSE(Shown("UIBase/TopBar/Back"));
        }
        EXPECT_EQ(Shown("UIBase/CreateName"), c.newUser);
        EXPECT_EQ(State().lastSceneType(), Defined::SceneType::Menu);
        // The profile's reply is in before the next visit.
        ASSERT_TRUE(StepUntil([&] { return Dialog().blockIds.empty(); }));
    }
}

TEST_F(BaseScreenTest, TheUnlockNoticeListsTheNewKindsInOrderWithoutATrailingComma) {
    using Kind = NewUnlockData::E_NewUnlockType;
    struct Case {
        std::vector<Kind> kinds;
        const char* notice;  // "" for none
    };
    const Case cases[] = {
        {{}, ""},
        {{Kind::E_Genius, Kind::E_Hero},
         "Unlocked new hero, new genius.\nDo you want to configure in the BASE?"},
        {{Kind::E_Evolution, Kind::E_Genius, Kind::E_Equipment, Kind::E_Hero},
         "Unlocked new hero, new equipment, new genius, new evolution.\nDo you want to configure in the "
         "BASE?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notice);
        UIConstant::s_statics.gLsNewUnlockedInfo = c.kinds;
        OpenHome();
        EXPECT_EQ(PopupAShows(c.notice), *c.notice != '\0');
        EXPECT_EQ(Shown("UIBase/Buttons/Team/NewTips"), !c.kinds.empty());
        // The notice leaves the kinds for the team button, which removes them.
        EXPECT_EQ(UIConstant::s_statics.gLsNewUnlockedInfo.size(), c.kinds.size());
        if (*c.notice) Dialog().HidePopupA();
        Home()->CheckBaseNewThingsUnlocked(true, false);
        EXPECT_TRUE(UIConstant::s_statics.gLsNewUnlockedInfo.empty());
        ASSERT_TRUE(StepUntil([&] { return Dialog().blockIds.empty(); }));
    }
}

TEST_F(BaseScreenTest, ALevelChosenOnTheMapLoadsItsBattleThroughTheLoadingScene) {
    OpenHome();
    ASSERT_TRUE(StepUntil([&] { return Dialog().blockIds.empty(); }));
    ASSERT_EQ(Home()->nowPageType, Page::E_WorldMap);
    // Back on the world view does nothing.
    Home()->HandleBackBtnClickEvent();
    EXPECT_EQ(Home()->nowPageType, Page::E_WorldMap);

    // 1. The first node: a 0.6 s flight under the map block, then its area on the hardest open mode.
    ASSERT_TRUE(driver.Click(PointButton("StagePoints/Stage0"))) << driver.Error();
    EXPECT_TRUE(Shown("UIBase/MapBlock"));
    EXPECT_EQ(Home()->nowPageType, Page::E_WorldMap);
    world.Step(0.1f, 7);
    EXPECT_FALSE(Shown("UIBase/MapBlock"));
    world.Step(0.1f, 11);  // the wave points fade in over 1 s
    ASSERT_EQ(Home()->nowPageType, Page::E_AreaMap);
    qeltest::ExpectNear(Camera().globalCameraTrans->GetTransform().LocalPosition(),
                        At("Map3D/CameraMarks/Area0")->GetTransform().LocalPosition());
    EXPECT_EQ(engine::ui::TestDriver::TextOf(At("UIBase/TopBar/Title")), "Downtown");
    EXPECT_EQ(State().selectLevelMode(), Defined::LevelMode::Normal);

    // 2. A locked difficulty and a locked level answer with toasts and send nothing.
    ASSERT_TRUE(driver.Click(At("UIBase/Map/Difficulty/Hell/DisableClickMsg"))) << driver.Error();
    EXPECT_EQ(Toast(), "Hell is locked.");
    Home()->HandleCustomsDifficultDisableBtnClickEvent(static_cast<int>(Defined::LevelMode::Hard));
    EXPECT_EQ(Toast(), "Nightmare is locked.");
    Home()->HandleCustomsDifficultDisableBtnClickEvent(static_cast<int>(Defined::LevelMode::Normal));
    EXPECT_EQ(Toast(), "Normal is locked.");
    Progress({1});
    Home()->HandleCustomsDifficultyToggleStateChangedEvent(0, true);
    world.Step(0.1f, 11);  // the wave points fade in over 1 s
    ASSERT_TRUE(driver.Click(PointButton("WavePoints/Wave1"))) << driver.Error();
    EXPECT_EQ(Toast(), "Complete last mission to unlock.");
    EXPECT_TRUE(game->RequestsFor("userHandler.getWorldAreaReward").empty());

    // 3. The first level: its rewards under busy 5, then the confirm panel.
    ASSERT_TRUE(driver.Click(PointButton("WavePoints/Wave0"))) << driver.Error();
    EXPECT_EQ(Dialog().blockIds, std::vector<int>{UINewBaseManager::kBusyLevelReward});
    ASSERT_TRUE(StepUntil([&] { return Shown("UIBase/ConfirmBattle"); }));
    EXPECT_EQ(Home()->nowPageType, Page::E_ConfirmWave);
    EXPECT_EQ(engine::ui::TestDriver::TextOf(At("UIBase/ConfirmBattle/Title")), "1-1");
    EXPECT_EQ(engine::ui::TestDriver::TextOf(At("UIBase/ConfirmBattle/Recommended/Number")), "900");
    EXPECT_EQ(engine::ui::TestDriver::TextOf(At("UIBase/ConfirmBattle/Rewards/Gold")), "300");
    EXPECT_FALSE(Shown("UIBase/ConfirmBattle/Rewards/Item"));
    const auto sent = game->RequestsFor("userHandler.getWorldAreaReward");
    ASSERT_EQ(sent.size(), 1u);

    // Cancel goes back to the area without a flight; the level stays chosen.
    ASSERT_TRUE(Click("UIBase/ConfirmBattle/Cancel"));
    EXPECT_EQ(Home()->nowPageType, Page::E_AreaMap);
    ASSERT_TRUE(driver.Click(PointButton("WavePoints/Wave0"))) << driver.Error();
    ASSERT_TRUE(StepUntil([&] { return Shown("UIBase/ConfirmBattle") && Dialog().blockIds.empty(); }));

    // 4. The battle: the button is disabled, the loading scene loads the level's scene.
    ASSERT_TRUE(Click("UIBase/ConfirmBattle/Battle"));
    EXPECT_FALSE(At("UIBase/ConfirmBattle/Battle")->GetComponent<engine::ui::ImageButton>()->IsEnabled());
    EXPECT_EQ(SceneLoadingManager::s_statics.lastSceneName, "UIBase");
    EXPECT_EQ(SceneLoadingManager::s_statics.nextSceneName, "Level_1_01");
    EXPECT_FALSE(UIUtil::s_statics.bMoravlShow);
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Loading"; }));
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Level_1_01"; }));
}

TEST_F(BaseScreenTest, TheFirstBattleCourseSendsBothLessonsOnTheFirstLevel) {
    Save().tutorialStep = Defined::TutorialStep::SetTeam;
    Player().Edit([](qeltest::LoopbackPlayer::State& s) { s.lesson = 5; });
    OpenHome();
    ASSERT_TRUE(StepUntil([&] { return Dialog().blockIds.empty(); }));
    EXPECT_EQ(Home()->coureseType, 1);
    ASSERT_TRUE(driver.Click(PointButton("StagePoints/Stage0"))) << driver.Error();
    world.Step(0.1f, 18);
    ASSERT_TRUE(driver.Click(PointButton("WavePoints/Wave0"))) << driver.Error();
    ASSERT_TRUE(StepUntil([&] { return Shown("UIBase/ConfirmBattle") && Dialog().blockIds.empty(); }));
    ASSERT_TRUE(Click("UIBase/ConfirmBattle/Battle"));
    ASSERT_TRUE(StepUntil([&] { return game->RequestsFor("userHandler.lesson").size() == 2; }));
    // Each body carries the step current at its send (the two may arrive in either order).
    std::vector<int> steps;
    for (const auto& lesson : game->RequestsFor("userHandler.lesson")) steps.push_back(lesson.json["step"]);
    std::sort(steps.begin(), steps.end());
    EXPECT_EQ(steps, (std::vector<int>{static_cast<int>(Defined::TutorialStep::EnterBattle),
                                       static_cast<int>(Defined::TutorialStep::FinishStageOneWaveOne)}));
    EXPECT_EQ(Save().tutorialStep, Defined::TutorialStep::FinishStageOneWaveOne);
}

TEST_F(BaseScreenTest, TheTeamButtonLoadsTheProfileThenTheTeamScreen) {
    UIConstant::s_statics.gLsNewUnlockedInfo = {NewUnlockData::E_NewUnlockType::E_Hero};
    OpenHome();
    Dialog().HidePopupA();
    ASSERT_TRUE(StepUntil([&] { return Dialog().blockIds.empty(); }));
    const std::size_t profiles = game->RequestsFor("userHandler.loadProfile").size();
    ASSERT_TRUE(Click("UIBase/Buttons/Team"));
    EXPECT_TRUE(UIConstant::s_statics.gLsNewUnlockedInfo.empty());
    EXPECT_EQ(Dialog().blockIds, std::vector<int>{UINewBaseManager::kBusyTeam});
    ASSERT_TRUE(StepUntil([&] { return SceneLoadingManager::s_statics.nextSceneName == "UITeam"; }));
    EXPECT_EQ(game->RequestsFor("userHandler.loadProfile").size(), profiles + 1);
    EXPECT_EQ(SceneLoadingManager::s_statics.lastSceneName, "UIBase");
    EXPECT_EQ(Switcher().stackScenes.back(), "Loading");
}
