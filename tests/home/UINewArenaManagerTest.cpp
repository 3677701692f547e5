// The arena screen against the loopback player: the opponent search, the detail view with its turning
// team, the challenge, and leaving.
#include <gtest/gtest.h>

#include "HomeScreenTestSupport.h"
#include "battle/GameBattle.h"
#include "data/DataConf.h"
#include "data/TimeManager.h"
#include "engine/core/Log.h"
#include "fixtures/TestSupport.h"
#include "home/UINewArenaManager.h"
#include "home/UtilUIArenaTeamModelControl.h"
#include "ui/SceneManager.h"

using namespace VornQel;

namespace {

// The accessors below reach the screen's parts through its static instance without checks, so they
// are for use after OpenArena has succeeded.
class ArenaScreenTest : public qeltest::HomeScreenTest {
protected:
    // The hero, weapon, animation and skill tables are loaded before a test opens the arena, which
    // builds hero models for the opponents.
    void Loaded() override {
        DataConf& conf = DataCenter::Conf();
        conf.LoadHeroData(qeltest::ReadFixture("data/Heroes.xml"));
        conf.LoadWeaponData(qeltest::ReadFixture("ui/IconWeapons.xml"));
        conf.LoadAnimationDataFromDisk();
        conf.LoadHeroSkillData(qeltest::ReadFixture("data/HeroSkill.xml"));
        // The fixture's heroes: Mike (1) and Eva (7), who holds a pair of pistols.
        Player().Edit([](auto& s) {
            // The leader and the first hero are set to the same index, so the opponent in the list
            // and the hero at the front of the detail view agree.
            s.opponents[0].leaderIndex = 7;
            s.opponents[0].heroes[0].heroIndex = 7;
        });
    }
    bool OpenArena() { return Open("UIArena") && Settle(); }
    UINewArenaManager& Arena() { return *UINewArenaManager::Instance(); }
    UtilUIArenaMainScreenInfo& Main() { return *Arena().UIARENAINFO(); }
    UtilUIArenaTeamDetailInfo& Detail() { return *Arena().UITEAMDETAILINFO(); }
    UtilUIArenaTeamModelControl& Carousel() { return *Detail().arenaTeamModelControl; }
    UITeamModelManager& Icons() { return *Main().m_modelManagerScript; }
    // Counts the requests since the loopback server began logging, not since the last look, so
    // later expectations are totals: 1 after the first search, 2 after the second.
    std::size_t Sent(const char* action) { return game->RequestsFor(action).size(); }
    // Ends in a slash so that a slot's path can follow directly. As a plain character pointer it
    // has to be joined to a std::string, hence the conversions where a literal follows.
    static constexpr const char* kSlots = "UIArena/Content Root/Arena Content/";
    std::string SlotText(const std::string& path) { return TextAt(kSlots + path); }
};

}  // namespace

TEST_F(ArenaScreenTest, TheSearchFillsTheSlotsTheOwnStandingAndTheRewardCountDown) {
    // The time is in milliseconds and is set before the arena opens, because the search's reply
    // brings it to the screen.
    Player().Edit([](auto& s) { s.leftRewardTime = 2500; });
    ASSERT_TRUE(OpenArena());
    EXPECT_TRUE(State().isPVPMode());
    EXPECT_EQ(TextAt("UIArena/TopBar/Name"), "ARENA");
    EXPECT_EQ(Sent("userHandler.searchPvpUsers"), 1u) << "the arena tab is on as the screen opens";
    EXPECT_EQ(SlotText("Slot0/Name"), "Rival");
    EXPECT_EQ(SlotText("Slot0/Rank"), "Rank:118");
    EXPECT_EQ(SlotText("Slot1/Name"), "Other");
    EXPECT_EQ(SlotText("Slot2/Name"), "") << "a spare slot stays as it was";
    EXPECT_EQ(SlotText("Mine/Rank"), "120");
    EXPECT_EQ(SlotText("Mine/Reward"), "30");
    // Seats 0 and 1 go with the two opponents. Seat 2 has no opponent and so no model, in step
    // with its untouched slot.
    for (int seat : {0, 1, 10}) EXPECT_TRUE(Icons().dictModelInfos.contains(seat)) << seat;
    EXPECT_FALSE(Icons().dictModelInfos.contains(2));
    // The icon shows the part of the models' texture that belongs to its own seat; with another
    // seat's rect it would show the wrong hero.
    EXPECT_EQ(At(std::string(kSlots) + "Slot1/Icon")->GetComponent<engine::ui::Texture>()->UvRect(),
              Icons().GetTexUV(1));
    ASSERT_TRUE(TimeManager::Instance().CheckTimeCalculaIsOwn(0));

    // Pressing a slot highlights its model; the release opens the opponent's detail.
    engine::SceneObject* slot = At(std::string(kSlots) + "Slot1");
    // Press and release are separate steps because the halo exists just between them; a whole
    // click would leave nothing to see.
    ASSERT_TRUE(driver.Press(slot)) << driver.Error();
    EXPECT_NE(Icons().GetModel(1)->GetTransform().Find("Halo(Clone)"), nullptr);
    ASSERT_TRUE(driver.Release()) << driver.Error();
    EXPECT_EQ(Icons().GetModel(1)->GetTransform().Find("Halo(Clone)"), nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(State().selectArenaTargetUUId(), "op-2");
    EXPECT_EQ(Sent("userHandler.loadPvpProfile"), 1u);

    // Four steps of 0.25 s take one second off the 2.5 s, and the label shows whole seconds: 1.5 s
    // or a little less reads as 00:00:01.
    world.Step(0.25f, 4);
    EXPECT_EQ(SlotText("Mine/Time"), "00:00:01");
    // At the end of the count-down the arena is searched again.
    world.Step(0.25f, 8);
    // The eight steps above bring the total to 3 s, past the end of the count-down. The request
    // may still take some frames to reach the server, so the test waits for it.
    ASSERT_TRUE(StepUntil([&] { return Sent("userHandler.searchPvpUsers") == 2u; }));
    ASSERT_TRUE(Settle());
    // The second search starts a count-down of its own, and the first must not be left beside it.
    EXPECT_EQ(TimeManager::Instance().Calculagraphs().size(), 1u) << "one count-down at a time";
}

TEST_F(ArenaScreenTest, MoreOpponentsThanSlotsShowTheFirstOnesAndLogTheRest) {
    Player().Edit([](auto& s) {
        for (int i = 0; i < 4; ++i) {
            // Each extra opponent is a copy with its own id, so that it counts as a separate
            // entry. With the fixture's two there are six for four slots: op-x0 and op-x1 take
            // Slot2 and Slot3, and op-x2 and op-x3 are left over.
            auto extra = s.opponents[1];
            extra.userId = "op-x" + std::to_string(i);
            extra.name = "Extra " + std::to_string(i);
            s.opponents.push_back(extra);
        }
    });
    ASSERT_TRUE(OpenArena());
    EXPECT_EQ(Main().dictTargetArenaItems.Size(), 4u);
    EXPECT_EQ(SlotText("Slot3/Name"), "Extra 1");
    EXPECT_TRUE(engine::Log::Contains("Arena opponent op-x2 has no slot to show it in"));
    EXPECT_TRUE(engine::Log::Contains("Arena opponent op-x3 has no slot to show it in"));
}

TEST_F(ArenaScreenTest, TheDetailViewBuildsTheTeamAndASecondOneReplacesIt) {
    ASSERT_TRUE(OpenArena());
    EXPECT_FALSE(At("UIArena/Detail")->ActiveSelf());
    ASSERT_TRUE(driver.Click(At(std::string(kSlots) + "Slot0/Search"))) << driver.Error();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(State().selectArenaTargetUUId(), "op-1");
    ASSERT_TRUE(At("UIArena/Detail")->ActiveSelf());
    EXPECT_TRUE(Carousel().gCamera->Enabled());
    EXPECT_EQ(TextAt("UIArena/Detail/TeamName"), "Rival");
    EXPECT_EQ(TextAt("UIArena/Detail/HeroName"), "Eva") << "the hero in front";
    EXPECT_EQ(TextAt("UIArena/Detail/Reduction"), "%");
    ASSERT_EQ(Detail().gTeamModels.size(), 2u);
    engine::SceneObject* eva = Detail().gTeamModels[0].Get();
    // A model is named after its hero's place in the team, counted from 0, and not after the
    // hero's index, which is 7 here.
    EXPECT_EQ(eva->Name(), "0");
    EXPECT_EQ(eva->Parent(), Carousel().goParent.Get());
    EXPECT_EQ(Carousel().lsGOS[1].go->GetTransform().LocalPosition(), engine::Vector3(1.5f, 0, 0.5f));
    // The list is copied because the view refills its own. The copied references turn false once
    // their objects are destroyed, which is what the loop below looks at.
    const std::vector<engine::Ref<engine::SceneObject>> first = Detail().gTeamModels;

    // The same opponent again: the first models are gone before the new ones stand.
    Arena().HandleShowPlayerDetailEvent("op-1");
    ASSERT_TRUE(Settle());
    for (const auto& model : first) EXPECT_FALSE(model) << "destroyed at once";
    EXPECT_EQ(Detail().gTeamModels.size(), 2u);
    // Models left over from the first view would make this 4.
    EXPECT_EQ(Carousel().goParent->GetTransform().ChildCount(), 2);

    ASSERT_TRUE(driver.Click(At("UIArena/Detail/Close"))) << driver.Error();
    EXPECT_FALSE(At("UIArena/Detail")->ActiveSelf());
    // The carousel's camera runs with the detail view: on when it opens, off when it closes.
    EXPECT_FALSE(Carousel().gCamera->Enabled());
}

TEST_F(ArenaScreenTest, TheCarouselTurnsByTheDragAndBringsEveryHeroToTheFront) {
    ASSERT_TRUE(OpenArena());
    // Site 0 is the front. The result is the hero's place in the team, or -1 if no model stands
    // there, which matches none of the expected values.
    auto Front = [&] {
        for (const auto& item : Carousel().lsGOS)
            if (item.nowSiteIndex == 0) return item.siteIndexInTeam;
        return -1;
    };
    auto Positions = [&] {
        std::vector<engine::Vector3> at;
        for (const auto& item : Carousel().lsGOS) at.push_back(item.go->GetTransform().LocalPosition());
        return at;
    };
    // A drag to the left brings the next hero to the front and a drag to the right the previous
    // one, wrapping at the ends. Five drags take a team of five once round. A team of one, or a
    // drag of 0, does not turn at all, so the final comparison with the start holds for every
    // case.
    struct Case {
        int teamSize;
        float dragX;
        std::vector<int> fronts;  // the hero in front after each of five drags
    } cases[] = {
        {1, -30, {0, 0, 0, 0, 0}},
        {5, -30, {1, 2, 3, 4, 0}},
        {5, 30, {4, 3, 2, 1, 0}},
        {3, 0, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.teamSize);
        std::vector<UtilUIArenaTeamDetailInfo::TargetPlayerDetailDataInfo> team(
            static_cast<std::size_t>(c.teamSize));
        for (auto& hero : team) hero.heroIndex = 1;
        // The shared data and the team given to Init are kept the same, so the view finds one team
        // whichever of them it reads.
        UIConstant::s_statics.gLSTargetDetailData = team;
        Detail().SetVisable(true);
        Detail().Init(team);
        // Taken after Init has placed the models and before the first drag, as the places to come
        // back to.
        const std::vector<engine::Vector3> start = Positions();
        for (int front : c.fronts) {
            Detail().HandleDragIconsFinished({c.dragX, 5});
            // The second drag arrives in the middle of a turn. If it counted, a team of five would
            // show hero 2 after the first round instead of hero 1.
            if (c.dragX != 0 && c.teamSize > 1) {
                EXPECT_TRUE(Carousel().bTurning);
                Detail().HandleDragIconsFinished({c.dragX, 5});  // ignored while turning
            }
            // The 0.8 s given here is enough for the turn to end; the next drag would otherwise be
            // ignored too.
            world.Step(0.1f, 8);
            EXPECT_FALSE(Carousel().bTurning);
            EXPECT_EQ(Front(), front);
        }
        EXPECT_EQ(Positions(), start);
    }
    EXPECT_TRUE(engine::Log::Contains("0don't need turning."));
    // A five-hero team stands in its row of the table.
    const auto& five = Carousel().vc3DefaultePos[4];
    EXPECT_EQ(five[2], engine::Vector3(0.7f, 0, 2));
    EXPECT_EQ(five[4], engine::Vector3(-1.5f, 0, 0.5f));
}

TEST_F(ArenaScreenTest, BackClearsTheArenaModeAndEmptyAmountsShowZero) {
    Player().Edit([](auto& s) {
        s.honor = 0;
        s.crystal = 0;
    });
    // The edit changes the server's side alone. This exchange brings the zeros to the client
    // before the screen reads them.
    ASSERT_EQ(Exchange(RT::Get_PlayerData), 0);
    ASSERT_TRUE(OpenArena());
    EXPECT_EQ(TextAt("UIArena/TopBar/Honor"), "0");
    EXPECT_EQ(TextAt("UIArena/TopBar/Crystal"), "0");
    ASSERT_TRUE(driver.Click(At("UIArena/TopBar/Back"))) << driver.Error();
    // The mode is cleared by the click itself, before the home scene is reached, so that scene
    // does not start in arena mode.
    EXPECT_FALSE(State().isPVPMode());
    ASSERT_TRUE(ReachScene("UIBase"));
}

TEST_F(ArenaScreenTest, AChallengeStartsTheArenaBattleThroughTheLoadingScene) {
    ASSERT_TRUE(OpenArena());
    ASSERT_TRUE(driver.Click(At(std::string(kSlots) + "Slot0/Challenge"))) << driver.Error();
    ASSERT_TRUE(StepUntil([&] { return Sent("userHandler.startPvp") == 1u; }));
    EXPECT_EQ(State().selectArenaTargetRank(), 118);
    // An ASSERT, because the next line reads through the target and would fail badly without one.
    ASSERT_TRUE(DataCenter::User().PVP_SelectTarget());
    EXPECT_EQ(DataCenter::User().PVP_SelectTarget()->sUUID, "op-1");
    ASSERT_TRUE(StepUntil([&] { return Scene() == "Loading"; }));
    ASSERT_TRUE(ReachScene("PVPMAP"));
    EXPECT_TRUE(State().isPVPMode()) << "the battle is an arena battle";
    GameBattle* battle = world.Find("Battle")->GetComponent<GameBattle>();
    ASSERT_NE(battle, nullptr);
    // Gives the battle a few frames to get going before its state is forced to a win.
    world.Step(1.0f / 30, 3);

    // The battle's end reports the arena result (type 7).
    Save().BattleTutorialFinished = true;
    battle->GameState(GameBattle::State::Win);
    ASSERT_TRUE(StepUntil([&] { return Sent("userHandler.endPvp") == 1u; }));
    // Back in the arena (as the HUD's quit goes), the screen searches again.
    SceneManager::Instance()->SwitchScene("UIArena");
    ASSERT_TRUE(ReachScene("UIArena"));
    ASSERT_TRUE(Settle());
    // One search from the first visit and one from this one; coming back does not reuse the old
    // list.
    EXPECT_EQ(Sent("userHandler.searchPvpUsers"), 2u);
    EXPECT_TRUE(State().isPVPMode());
}
