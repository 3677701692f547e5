// The team screen against the loopback player: the start, the drop-target rule, the hold that starts a
// drag, the tutorial's drop, the equipment face's slide, the crystal offer of a refused purchase, the
// new-thing badges, a late marks reply and the summary's number forms.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <vector>

#include "TeamScreenSupport.h"
#include "data/UIConstant.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Clock.h"
#include "sound/BAudioManager.h"

using namespace VornQel;
using IS = Defined::ItemState;
using Phase = UtilUICourseInfo::CoursePhaseState;

namespace {

// Adds short readers to the shared team scene fixture: the text at a path, the phase of a tutorial
// course and whether the drag cursor is active. The tests drive the scene through clicks, drags or
// direct calls, let Settle bring in the replies, and then compare the screen, the client's save
// and the requests the loopback player received.
struct TeamScreen : qeltest::TeamScreenTest {
    std::string Text(const std::string& path) { return engine::ui::TestDriver::TextOf(InTeam(path)); }
    Phase CourseState(int id) {
        UtilUICourseInfo::CourseInfo* c = Team().m_scriptUIBaseCourseInfo->GetCourse(id);
        // An id without a course reads as None, so a wrong id fails the comparison instead of
        // dereferencing null.
        return c ? c->STATE() : Phase::None;
    }
    bool CursorShown() { return Team().cursorGO->ActiveSelf(); }
};

}  // namespace

TEST_F(TeamScreen, TheStartFillsTheBarAndTheSitesAndMovesTheListenerAway) {
    Open();
    EXPECT_EQ(Text("TopBar/Name"), "Base");
    // The top bar writes a space after the thousands comma, unlike the roster items, which show
    // 1,234.
    EXPECT_EQ(Text("TopBar/Gold"), "5, 000");
    EXPECT_EQ(Sent("userHandler.listGeniusInfos"), 1u);
    // Sites 2 to 4 wait for team levels 5, 7 and 9; the leader's site shows the leader's icon.
    EXPECT_EQ(Text("TeamInfo/Sites/Site2/Enable State/Label"), "team level 5");
    EXPECT_EQ(Text("TeamInfo/Sites/Site4/Enable State/Label"), "team level 9");
    EXPECT_TRUE(engine::ui::TestDriver::IsVisible(InTeam("TeamInfo/Sites/Site3/Enable State")));
    EXPECT_EQ(engine::ui::TestDriver::SpriteOf(InTeam("TeamInfo/Sites/Site0/Icon")), "icon_mike");
    EXPECT_EQ(Text("TeamInfo/Sites/Combat"), "100");
    EXPECT_EQ(BAudioManager::instance()->AudioListener()->GetTransform().Position(),
              engine::Vector3(0.0f, 10000.0f, 0.0f));
    // The team bonus and the busy ids of the start are done with.
    EXPECT_TRUE(Sites().bTeamBounsUnlocked);
    EXPECT_TRUE(Idle());

    // Its back button returns to the home scene.
    ASSERT_TRUE(driver.Click(InTeam("TopBar/Back"))) << driver.Error();
    // The scene change is waited for, since the click itself need not have finished it.
    ASSERT_TRUE(StepUntil([] { return Scene() == "UIBase"; }));
}

// A hero's own site is never among its targets, and the result is in site order. The leader gets
// only occupied open sites, whatever freeSeats says. With freeSeats an outsider also gets the
// empty ones: sites 0 to 2 open and 0 and 1 taken give 0, 1, 2, and without it 0, 1.
TEST_F(TeamScreen, TheDropTargetsLetTheLeaderOnlySwapAndOutsidersTakeAnyOpenSite) {
    Open();
    DataSave& save = Save();
    // One hero stands on each occupied site of a case, because the expected lists depend only on
    // whether a site holds somebody.
    std::shared_ptr<PlayerData> seven = save.GetPlayerData(7);
    struct Case {
        const char* what;
        std::vector<IS> states;     // sites 0 to 4
        std::vector<int> occupied;  // sites holding a hero
        int site;
        bool freeSeats;
        std::vector<int> expected;
    };
    const std::vector<IS> open3 = {IS::Available, IS::Available, IS::Available, IS::Locked, IS::Locked};
    const Case cases[] = {
        {"leader with 1 taken and 2 empty", open3, {0, 1}, 0, true, {1}},
        {"leader without free seats", open3, {0, 1}, 0, false, {1}},
        {"outsider", open3, {0, 1}, -1, true, {0, 1, 2}},
        {"outsider without free seats", open3, {0, 1}, -1, false, {0, 1}},
        {"hero on 3 to the empty 2",
         {IS::Available, IS::Available, IS::Available, IS::Available, IS::Purchase},
         {0, 1, 3},
         3,
         true,
         {0, 1, 2}},
        {"a state above Available is open",
         {IS::Available, IS::FailByReasonOne, IS::Locked, IS::Locked, IS::Locked},
         {0},
         -1,
         true,
         {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 5; ++i) {
            // State and hero are rewritten for all five sites, so nothing carries over from the
            // case before. The change is made in the client's save only; no request is involved.
            TeamSiteData& site = save.GetTeamSiteData(i);
            site.state = c.states[static_cast<std::size_t>(i)];
            site.playerData =
                std::find(c.occupied.begin(), c.occupied.end(), i) != c.occupied.end() ? seven : nullptr;
        }
        EXPECT_EQ(Team().GetCanEnqueueList(c.site, c.freeSeats), c.expected);
    }
}

// The limit is exclusive: two frames make 0.10 s and start nothing, three make 0.15 s and start
// the drag. Hero 9 is for sale, so the same 0.15 s does nothing for it.
TEST_F(TeamScreen, AHoldOfMoreThanATenthOfASecondStartsTheDragOfAnOwnedHero) {
    Open();
    struct Case {
        int hero;
        int frames;  // of 0.05 s after the press
        bool dragging;
    };
    const Case cases[] = {{7, 2, false}, {7, 3, true}, {9, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.hero << ", frames " << c.frames);
        engine::ui::TestDriver hold(0.05f);
        ASSERT_TRUE(hold.Press(Handle(c.hero))) << hold.Error();
        const double pressed = engine::Clock::Time();
        for (int i = 0; i < c.frames; ++i) world.Step(0.05f);
        // Confirms that the clock moved by the intended time since the press; otherwise the cases
        // on either side of the limit would prove little.
        EXPECT_NEAR(engine::Clock::Time() - pressed, 0.05 * c.frames, 1e-4);
        EXPECT_EQ(Team().bStartDragAvibalCharacter, c.dragging);
        EXPECT_EQ(CursorShown(), c.dragging);
        // Let go over the roster: no site, so nothing is asked.
        ASSERT_TRUE(hold.Release());
        // Checked for the short holds too: a release must leave no cursor and no drag flag,
        // whether or not a drag had begun.
        EXPECT_FALSE(CursorShown());
        EXPECT_FALSE(Team().bStartDragAvibalCharacter);
        ASSERT_TRUE(Settle());
    }
    // Counts over all three cases, including the one that really dragged.
    EXPECT_EQ(Sent("userHandler.equipHero"), 0u);
}

TEST_F(TeamScreen, ADroppedHeroTakesTheSiteTheServerConfirms) {
    Open();
    engine::Vector2 from, to;
    // Both points are in screen coordinates, so their difference can be handed to Drag as the way
    // from the handle to the site.
    ASSERT_TRUE(engine::ui::TestDriver::ScreenPointOf(Handle(7), from));
    ASSERT_TRUE(engine::ui::TestDriver::ScreenPointOf(InTeam("TeamInfo/Sites/Site1"), to));
    ASSERT_TRUE(driver.Drag(Handle(7), to - from, 6)) << driver.Error();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LastBody("userHandler.equipHero")["siteNum"], "1");
    // Compares pointers: the site must refer to the very record the save returns for hero 7, not
    // to an equal copy.
    EXPECT_EQ(Save().GetTeamSiteData(1).playerData, Save().GetPlayerData(7));
    EXPECT_EQ(engine::ui::TestDriver::SpriteOf(InTeam("TeamInfo/Sites/Site1/Icon")), "icon_eva");
    // Now on site 1, the hero may go back to the leader's site only by swapping.
    EXPECT_EQ(Team().lsShowingArrows, std::vector<int>({0}));
    // The screen now treats site 1 as the selected one, and the site hovered during the drag is
    // reset to -1.
    EXPECT_EQ(Team().lastSelectTeamSitenum, 1);
    EXPECT_EQ(Sites().lastAccessFormationSiteIndex, -1);
}

TEST_F(TeamScreen, TheTutorialDropMustHitTheFirstTeammateSite) {
    // The tutorial hero is global state and is set before the scene opens, so that the course
    // finds hero 7, the one dragged below.
    UIConstant::s_statics.gCouseHeroId = 7;
    Save().tutorialStep = Defined::TutorialStep::UnlockedTeamSite;
    // Server state 2 reads as Available on the client. An open site 2 is needed so that the first
    // drop is turned down by the tutorial and not by the ordinary target rule.
    Reload([](auto& s) { s.sites[2].state = 2; });
    // Set again because the reload has loaded the profile anew; the scene must start from this
    // step whatever the reply carried.
    Save().tutorialStep = Defined::TutorialStep::UnlockedTeamSite;
    Open();
    ASSERT_EQ(Team().coureseType, 1);
    ASSERT_EQ(CourseState(1051), Phase::InProgress);

    // A failed ASSERT leaves only this lambda, not the test, so the checks after a call still run.
    // The lambda returns nothing because fatal assertions need a void function.
    auto dropOn = [&](int site) {
        engine::Vector2 from, to;
        ASSERT_TRUE(engine::ui::TestDriver::ScreenPointOf(Handle(7), from));
        ASSERT_TRUE(
            engine::ui::TestDriver::ScreenPointOf(InTeam("TeamInfo/Sites/Site" + std::to_string(site)), to));
        ASSERT_TRUE(driver.Drag(Handle(7), to - from, 6)) << driver.Error();
        ASSERT_TRUE(Settle());
    };
    // Site 2 is open and a valid target, yet the tutorial starts its press step again.
    dropOn(2);
    EXPECT_EQ(Sent("userHandler.equipHero"), 0u);
    // The wrong drop closes both later steps of the drag before the press step 1051 is in progress
    // again, so the player can simply try once more.
    EXPECT_EQ(CourseState(1052), Phase::Done);
    EXPECT_EQ(CourseState(1053), Phase::Done);
    EXPECT_EQ(CourseState(1051), Phase::InProgress);
    // On site 1 the hero is placed and the step reported.
    dropOn(1);
    // The total is 1 because the drop on site 2 sent nothing.
    EXPECT_EQ(Sent("userHandler.equipHero"), 1u);
    EXPECT_EQ(Save().tutorialStep, Defined::TutorialStep::SetTeam);
    // The report of the step may leave after the reply to the drop, so the world is stepped until
    // it has been sent.
    ASSERT_TRUE(StepUntil([&] { return Sent("userHandler.lesson") == 1; }));
    EXPECT_EQ(LastBody("userHandler.lesson")["step"], 5);
    EXPECT_EQ(CourseState(1064), Phase::InProgress);
}

// The tutorial of this step needs a first teammate site that can be bought. Server states 0, 1 and
// 2 read as Locked, Purchase and Available: only 1 starts course 0, while the others leave
// coureseType at -1 and log the state found.
TEST_F(TeamScreen, StepThreeWithoutABuyableFirstSiteStartsNoTutorial) {
    struct Case {
        int state;
        int course;
        const char* error;
    };
    const Case cases[] = {{0, -1, "Error: TeamSite1 is not purchase. It was Locked"},
                          {2, -1, "Error: TeamSite1 is not purchase. It was Available"},
                          {1, 0, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Reload([&](auto& s) { s.sites[1].state = c.state; });
        // Written after the reload, so the loaded profile cannot replace the step before the scene
        // reads it.
        Save().tutorialStep = Defined::TutorialStep::CreateNameFinish;
        // Capturing begins before Open because the message is logged while the scene starts.
        engine::Log::StartCapture();
        Open();
        const std::vector<engine::Log::Line> lines = engine::Log::Captured();
        engine::Log::StopCapture();
        EXPECT_EQ(Team().coureseType, c.course);
        // The null test comes first: for the case without an error it short-circuits, and the
        // line's text is never compared with a null pointer.
        const bool logged = std::any_of(lines.begin(), lines.end(), [&](const engine::Log::Line& l) {
            return c.error && l.level == engine::Log::Level::Error && l.text == c.error;
        });
        EXPECT_EQ(logged, c.error != nullptr);
        if (c.course != 0) continue;
        // Buying the first teammate site reports step 4 and points at the tutorial hero.
        EXPECT_EQ(CourseState(1050), Phase::InProgress);
        // Set before the purchase, since buying the site starts course 1051, which points at this
        // hero.
        UIConstant::s_statics.gCouseHeroId = 7;
        ASSERT_TRUE(driver.Click(InTeam("TeamInfo/Sites/Site1/Unlock State"))) << driver.Error();
        ASSERT_TRUE(Settle());
        EXPECT_EQ(CourseState(1050), Phase::Done);
        EXPECT_EQ(Save().tutorialStep, Defined::TutorialStep::UnlockedTeamSite);
        // The count covers the whole test, so reaching exactly 1 also means that the two cases
        // without a tutorial reported no step.
        ASSERT_TRUE(StepUntil([&] { return Sent("userHandler.lesson") == 1; }));
        EXPECT_EQ(LastBody("userHandler.lesson")["step"], 4);
        EXPECT_EQ(CourseState(1051), Phase::InProgress);
    }
}

TEST_F(TeamScreen, TheEquipmentTutorialFollowsTheDetailPageToTheHelmet) {
    // The edit changes nothing; the call only fetches the profile again, and the tutorial step is
    // written after it.
    Reload([](auto&) {});
    Save().tutorialStep = Defined::TutorialStep::EnterBattle;
    Open();
    ASSERT_EQ(CourseState(1054), Phase::InProgress);
    // The page-state button opens the detail page once the equipment data is there.
    ASSERT_TRUE(driver.Click(InTeam("TeamInfo/PlayerDetail/Base/PageState"))) << driver.Error();
    // The page changes only when the equipment reply is in, so the page type is read after Settle.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Team().nowPageType, UINewTeamManager::PageType::E_PlayerDetailInfoPage);
    // The button names the page it leads to, not the one shown: BASE while the detail page is
    // open, EQUIP on the team info page.
    EXPECT_EQ(Text("TeamInfo/PlayerDetail/Base/PageState/Label"), "BASE");
    EXPECT_EQ(engine::ui::TestDriver::SpriteOf(InTeam("TeamInfo/PlayerDetail/Base/PageState/Sprite")),
              "pic_decal040");
    EXPECT_EQ(CourseState(1054), Phase::Done);
    EXPECT_EQ(CourseState(1055), Phase::InProgress);
    // The detail page's reports lead through the skill and the helmet.
    UtilUITeamPlayerDetailInfo& page = *Team().m_scriptUITeamPlayerDetailInfo;
    using Changed = UtilUITeamPlayerDetailInfo::EquipmentChangedType;
    // The page's events are raised directly, without pressing its buttons, so what is tested is
    // how the manager moves from course to course: 1055 by the weapon, 1056 by the skill, 1057 by
    // the head tab and 1058 by the head upgrade.
    page._equipmentChangedEvent(Changed::E_WeaponUpgrade);
    EXPECT_EQ(CourseState(1056), Phase::InProgress);
    page._equipmentChangedEvent(Changed::E_SkillUpgrade);
    EXPECT_EQ(CourseState(1057), Phase::InProgress);
    // Another tab must not count: 1057 waits for the head tab and stays in progress.
    page._exTitleStateChangedEvent(Defined::EQUIP_TYPE::Body);
    EXPECT_EQ(CourseState(1057), Phase::InProgress);
    page._exTitleStateChangedEvent(Defined::EQUIP_TYPE::Head);
    EXPECT_EQ(CourseState(1058), Phase::InProgress);
    page._equipmentChangedEvent(Changed::E_EquipHeadUpgrade);
    EXPECT_EQ(CourseState(1058), Phase::Done);
    EXPECT_EQ(Save().tutorialStep, Defined::TutorialStep::Finish);
    ASSERT_TRUE(StepUntil([&] { return Sent("userHandler.lesson") == 1; }));
    EXPECT_EQ(LastBody("userHandler.lesson")["step"], 9);
    // The back button leaves the detail page before it leaves the scene.
    ASSERT_TRUE(driver.Click(InTeam("TopBar/Back")));
    // With the detail page open, back changes only the page; the scene checked below stays the
    // same.
    EXPECT_EQ(Team().nowPageType, UINewTeamManager::PageType::E_TeamInfoPage);
    EXPECT_EQ(Text("TeamInfo/PlayerDetail/Base/PageState/Label"), "EQUIP");
    EXPECT_EQ(Scene(), "UITeam");
}

TEST_F(TeamScreen, TheEquipmentFaceSlidesInForItsButtonsAndOutByEitherWayBack) {
    Reload([](auto&) {});
    Save().tutorialStep = Defined::TutorialStep::Finish;
    Open();
    const std::string face = "TeamInfo/PlayerDetail/Equip/";
    engine::SceneObject* upgrade = InTeam(face + "Panels/Panel0/Weapon/Upgrade");
    engine::SceneObject* pageState = InTeam("TeamInfo/PlayerDetail/Base/PageState");
    // Stops here if either button is missing, because both are handed to the driver later.
    ASSERT_TRUE(upgrade && pageState);
    // The face's outermost buttons: on the screen together or not at all.
    std::vector<engine::SceneObject*> corners;
    for (const char* path : {"Tabs/Tab0", "Tabs/Tab3", "Panels/Panel0/Weapon/Upgrade",
                             "Panels/Panel0/Skill/Upgrade", "Panels/Panel0/Skill/Break"})
        corners.push_back(InTeam(face + path));
    // Adds one for each button that has a point on the screen; a missing button counts as hidden.
    // With five buttons only 0 or 5 is accepted: 3 would mean a face stopped halfway, which fails
    // the check and also returns false.
    auto onScreen = [&] {
        int shown = 0;
        for (engine::SceneObject* button : corners) {
            engine::Vector2 point;
            shown += button && engine::ui::TestDriver::ScreenPointOf(button, point);
        }
        EXPECT_TRUE(shown == 0 || shown == static_cast<int>(corners.size())) << shown;
        return shown == static_cast<int>(corners.size());
    };
    auto open = [&] {
        EXPECT_TRUE(driver.Click(pageState)) << driver.Error();
        EXPECT_TRUE(Settle());
        EXPECT_EQ(Team().nowPageType, UINewTeamManager::PageType::E_PlayerDetailInfoPage);
    };
    EXPECT_FALSE(onScreen()) << "the closed face waits off the screen";
    open();
    ASSERT_TRUE(onScreen());
    // The face takes the touches over the team info it covers.
    EXPECT_FALSE(driver.Click(InTeam("TeamInfo/Sites/Site0")));
    // The counterpart of the refused click above: the face's own button does receive the touch.
    EXPECT_TRUE(driver.Click(upgrade)) << driver.Error();
    ASSERT_TRUE(Settle());
    // Closed by the page-state button, then, opened again, by the top bar's back button.
    ASSERT_TRUE(driver.Click(pageState)) << driver.Error();
    // Waits for the slide to end; in the middle of it some corners could still be on the screen.
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(onScreen());
    open();
    EXPECT_TRUE(onScreen()) << "a face closed once opens again";
    ASSERT_TRUE(driver.Click(InTeam("TopBar/Back"))) << driver.Error();
    ASSERT_TRUE(Settle());
    // Back was used up by closing the face, so the scene has not been left.
    EXPECT_EQ(Scene(), "UITeam");
    EXPECT_FALSE(onScreen());
    open();
    EXPECT_TRUE(onScreen());
}

// The offer is the gold shortfall divided by the rate, rounded up. Site 2 costs 2000: with 500 the
// shortfall is 1500 and 1500 / 100 = 15, with 499 it is 1501 and 15.01 becomes 16. A shortfall of
// 0 is offered as 0, and a rate of 0 gives no offer at all.
TEST_F(TeamScreen, ARefusedPurchaseOffersCrystalsForTheShortfall) {
    struct Case {
        int money;  // site 2 costs 2000 gold
        int rate;   // 0: the profile's rate taken away
        const char* offer;
        bool refused = false;  // refused with shortfalls of 0 and 0
    };
    const Case cases[] = {{500, 100, " 15"}, {499, 100, " 16"}, {500, 0, nullptr}, {2000, 100, " 0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        Reload([&](auto& s) {
            s.money = c.money;
            s.sites[2].state = 1;
        });
        // With 2000 gold the player could pay, so the refusal has to be forced to reach an offer
        // with no shortfall.
        if (c.refused) Player().Refuse("userHandler.buyTeamSite", "noMoney", 0, 0);
        Open();
        // Cleared only after the profile and the scene are loaded, because the rate comes with the
        // profile.
        if (c.rate == 0) UIConstant::MoneyExchangRate(0);
        ASSERT_TRUE(driver.Click(InTeam("TeamInfo/Sites/Site2/Unlock State"))) << driver.Error();
        ASSERT_TRUE(Settle());
        // The shortfall is kept in global state, from which the offer is made; for 499 gold it is
        // 1501.
        EXPECT_EQ(UIConstant::TradeMoneyNotEnough(), 2000 - c.money);
        if (c.refused) {
            EXPECT_EQ(engine::ui::TestDriver::TextOf(InDialog("PopupB/Right/Label")), c.offer);
            Player().Allow("userHandler.buyTeamSite");
            continue;
        }
        // Requests of earlier cases are still counted, so the checks below compare with this
        // number and not with a fixed one.
        const std::size_t asked = Sent("userHandler.buyTeamSite");
        if (!c.offer) {
            // No conversion without a rate: the plain message, whose button asks nothing again.
            EXPECT_EQ(engine::ui::TestDriver::TextOf(InDialog("PopupB/Message")),
                      "Buy missing resources to ");
            EXPECT_EQ(engine::ui::TestDriver::TextOf(InDialog("PopupB/Right/Label")), "OK");
            ASSERT_TRUE(driver.Click(InDialog("PopupB/Right")));
            ASSERT_TRUE(Settle());
            EXPECT_EQ(Sent("userHandler.buyTeamSite"), asked);
            continue;
        }
        EXPECT_EQ(engine::ui::TestDriver::TextOf(InDialog("PopupB/Message")),
                  "Buy missing resources to unlock site 2?");
        EXPECT_EQ(engine::ui::TestDriver::TextOf(InDialog("PopupB/Right/Label")), c.offer);
        // The right button asks again, paying with crystals.
        ASSERT_TRUE(driver.Click(InDialog("PopupB/Right")));
        ASSERT_TRUE(Settle());
        // Fatal, so that the body read next is surely that of the repeated request and not of the
        // refused one.
        ASSERT_EQ(Sent("userHandler.buyTeamSite"), asked + 1);
        EXPECT_EQ(LastBody("userHandler.buyTeamSite")["useCrystal"], "1");
        // Paid with crystals, the purchase succeeds although the gold is still too little.
        EXPECT_EQ(Save().GetTeamSiteData(2).state, IS::Available);
    }
}

// The kind of a notice decides, not its place in the list. A hero notice goes before genius and
// equipment and lights neither badge; equipment and genius each go before evolution. Equipment
// lights the equipment badge, genius and evolution the bonus badge.
TEST_F(TeamScreen, TheBadgesFollowTheNoticePriorityAndOneNoticeGoesPerCall) {
    Open();
    using K = NewUnlockData::E_NewUnlockType;
    struct Case {
        std::vector<K> notices;
        bool equipmentBadge, bonusBadge;
        std::vector<K> left;  // after a call that removes
    };
    const Case cases[] = {
        {{K::E_Genius, K::E_Hero, K::E_Equipment}, false, false, {K::E_Genius, K::E_Equipment}},
        {{K::E_Evolution, K::E_Equipment}, true, false, {K::E_Evolution}},
        {{K::E_Evolution, K::E_Genius}, false, true, {K::E_Evolution}},
        {{K::E_Evolution}, false, true, {}},
        {{}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notices.size());
        UIConstant::s_statics.gLsNewUnlockedInfo = c.notices;
        // Called with false, the check must leave the list as it was; only the call with true
        // takes out the one notice it handled.
        Team().CheckNewThingsUnlocked(false);
        EXPECT_EQ(UIConstant::s_statics.gLsNewUnlockedInfo, c.notices);
        Team().CheckNewThingsUnlocked(true);
        // The badges show the notice just removed, not what is left: with only an evolution notice
        // the list ends up empty and the bonus badge is still on.
        EXPECT_EQ(Team().EquipmentBtnNewTipsGO->ActiveSelf(), c.equipmentBadge);
        EXPECT_EQ(Team().TeamBuffBtnNewTipsGO->ActiveSelf(), c.bonusBadge);
        EXPECT_EQ(UIConstant::s_statics.gLsNewUnlockedInfo, c.left);
    }
}

// The reply to an equipment request carries the marks for one hero. If another hero has been
// staged in the meantime, the reply must not touch the marks now on the screen.
TEST_F(TeamScreen, AMarksReplyForAHeroNoLongerShownChangesNoMark) {
    Open();
    UtilUITeamPlayerDetailInfo& detail = *Team().m_scriptUITeamPlayerDetailInfo;
    ASSERT_EQ(detail.playdata->heroIndex, 1);
    UtilUITeamPlayerDetailExDataInfo& face = *detail.TPDETAILEXDATAINFOSCRIPT();
    // The second pass is the control: with nothing in between, the same reply does light mark 0,
    // so the dark mark of the first pass means the reply was ignored.
    for (bool interleaved : {true, false}) {
        SCOPED_TRACE(interleaved);
        // Mark 0 is put out first, so if it is lit at the end, that happened during this pass.
        face.SetToggleTipsVisable(0, false);
        Team().RequestLoadHeroEquipment(1);
        // Pressing the unlock button of another hero stages that hero before the marks come back.
        if (interleaved) Team().HandletandbyPlayerItemUnlockClicked(*Roster().GetPlayerInfoById(9));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(face.m_titlesToggleTips.at(0)->ActiveSelf(), !interleaved);
    }
}

TEST_F(TeamScreen, TheSummaryShowsTheStatsInTheirForms) {
    Open();
    const UtilUITeamPlayerDetailDataInfo& base =
        *Team().m_scriptUITeamPlayerDetailInfo->TPDETAILDATAINFOSCRIPT();
    // The empty string at index 1 only holds a place: 0 is the name, 3 the damage, 4 the defense,
    // 5 the crit rate, 6 the speed and 9 the combat value.
    const std::vector<std::string> texts = {base.m_nameLabel->Text(),    "",
                                            base.m_healthLabel->Text(),  base.m_damageLabel->Text(),
                                            base.m_defenseLabel->Text(), base.m_critLabel->Text(),
                                            base.m_speedLabel->Text(),   base.m_hitLabel->Text(),
                                            base.m_dodgeLabel->Text(),   base.m_combatLabel->Text()};
    const std::shared_ptr<PlayerData> leader = Save().GetPlayerData(1);
    EXPECT_EQ(texts[0], "Mike");
    // Damage is rounded up to a whole number, so 12.1 would show as 13.
    EXPECT_EQ(texts[3], std::to_string(static_cast<int>(std::ceil(leader->Damage()))));
    // Defense is a percentage with at most six decimals: 12% and 12.5% match, 12.% does not.
    // Speed, below, needs exactly one decimal, such as 1.0.
    EXPECT_TRUE(std::regex_match(texts[4], std::regex(R"(-?\d+(\.\d{1,6})?%)"))) << texts[4];
    EXPECT_TRUE(std::regex_match(texts[6], std::regex(R"(-?\d+\.\d)"))) << texts[6];
    EXPECT_EQ(texts[9], std::to_string(leader->combat));
    EXPECT_EQ(texts[5], std::to_string(leader->CritRate()) + "%");
}

TEST_F(TeamScreen, WithoutALeaderTheSummaryStaysEmpty) {
    // A siteNum of -1 puts the hero on no site, which leaves site 0 without a leader when the
    // scene starts.
    Reload([](auto& s) { s.heroes[0].siteNum = -1; });
    engine::Log::StartCapture();
    Open();
    const std::vector<engine::Log::Line> lines = engine::Log::Captured();
    engine::Log::StopCapture();
    // The missing leader is reported by a log line while the scene opens, and Open still has to
    // finish normally.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const engine::Log::Line& l) {
        return l.text == "###### Team Leader is Null";
    }));
    const UtilUITeamPlayerDetailDataInfo& base =
        *Team().m_scriptUITeamPlayerDetailInfo->TPDETAILDATAINFOSCRIPT();
    // Walks over the addresses of the label members, so each label is read in place.
    for (const auto* label :
         {&base.m_nameLabel, &base.m_damageLabel, &base.m_defenseLabel, &base.m_speedLabel})
        EXPECT_EQ((*label)->Text(), "");
}
