// The team bonus page in the team scene: a locked tree's button, the item looks, the level lines of a
// detail, the talent detail's requirement, the points line and reset button, buying points, raising
// without points, resetting, and the evolution's crystal offer and free cost.
#include <gtest/gtest.h>

#include "TeamScreenSupport.h"

using namespace VornQel;
using IS = Defined::ItemState;

namespace {

// Runs the bonus page inside the whole team scene, partly through real clicks and partly by
// calling the page's handlers directly. The helpers reach the talent part, the evolution part and
// the saved page data that both draw from. Tests change the saved data or reload the profile,
// trigger a handler, let the requests finish with Settle, and then compare labels, popups and the
// count of requests sent. Writing to the saved data does not redraw a widget, so a handler or
// update method has to run before its label is read.
struct BonusTest : qeltest::TeamScreenTest {
    UtilUITeamBonusTalent& Talents() { return *Team().m_scriptUITeamBonusTalent; }
    UtilUITeamBonusEvolve& Evolutions() { return *Team().m_scriptUITeamBonusEvolve; }
    // Fetched from the save on every call and not kept, so a test reads the page that the save
    // holds at that moment.
    DataSave::TeamAttributeSaveData& Page() { return *Save().teamAttributeSaveData; }
    std::string Text(const engine::Ref<engine::ui::Label>& label) { return label ? label->Text() : "?"; }
    std::string Toast() { return engine::ui::TestDriver::TextOf(InDialog("Toast/Label")); }
    // ASSERT leaves just this function when it fails, and the calling test carries on; this is
    // also why the helper has to return void.
    void OpenBonus() {
        Open();
        ASSERT_TRUE(driver.Click(InTeam("TeamInfo/Sites/BonusBtn"))) << driver.Error();
        ASSERT_EQ(Team().nowPageType, UINewTeamManager::PageType::E_BonusPage);
    }
};

}  // namespace

TEST_F(BonusTest, ALockedTreeKeepsTheTeamInfoAndNamesWhatOpensIt) {
    Reload([](auto& s) {
        s.geniusLock = true;
        s.geniusUnlockCondition = "team level 3";
    });
    Open();
    ASSERT_TRUE(driver.Click(InTeam("TeamInfo/Sites/BonusBtn"))) << driver.Error();
    // The click itself succeeds on a locked tree: the button stays usable, the page does not
    // change, and the unlock condition is shown as a toast.
    EXPECT_EQ(Team().nowPageType, UINewTeamManager::PageType::E_TeamInfoPage);
    EXPECT_FALSE(InTeam("Bonus")->ActiveSelf());
    EXPECT_EQ(Toast(), "team level 3");
    // Opened on the server, the next profile opens the page on its first item.
    Reload([](auto& s) { s.geniusLock = false; });
    Open();
    ASSERT_TRUE(driver.Click(InTeam("TeamInfo/Sites/BonusBtn"))) << driver.Error();
    EXPECT_EQ(Team().nowPageType, UINewTeamManager::PageType::E_BonusPage);
    EXPECT_TRUE(driver.Click(InTeam("Bonus/Talent/Tree/Item00"))) << driver.Error();
}

TEST_F(BonusTest, AnItemLooksByItsStateAndLevel) {
    Open();
    UtilUITeamBonusItem& item = *Talents().lsItems.at(0).ui;
    struct Case {
        IS state;
        int level, max;
        const char* background;
        const char* levelBackground;
        bool levelShown, tinted;
    };
    // An available item has three looks: full at 5/5, started at 3/5 and untouched at 0/5. Locked
    // and purchasable items share one look, whatever their level, so the 2 in the last row must
    // not change it.
    const Case cases[] = {
        {IS::Available, 5, 5, "pic_decal012", "pic_decal026", true, false},
        {IS::Available, 3, 5, "pic_decal011", "pic_decal025", true, false},
        {IS::Available, 0, 5, "pic_decal122", "pic_decal123", true, false},
        {IS::Locked, 0, 5, "pic_decal10", "pic_decal123", false, true},
        {IS::Purchase, 2, 5, "pic_decal10", "pic_decal123", false, true},
    };
    // All rows draw on the same item, so a shader, colour or visibility left over from the row
    // before would make the next one fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << " " << c.level);
        TeamAttributeData entry;
        entry.state = c.state;
        entry.level = c.level;
        entry.maxLevel = c.max;
        item.Draw(entry, "talent_00");
        EXPECT_EQ(item.BackgroundName(), c.background);
        EXPECT_EQ(item.m_imageBtn->m_normalSprite, c.background);
        EXPECT_EQ(item.LevelBackgroundName(), c.levelBackground);
        EXPECT_EQ(item.LevelPart()->ActiveSelf(), c.levelShown);
        // The level text is written even when the part that holds it is hidden.
        EXPECT_EQ(item.m_levelInfo->Text(), std::to_string(c.level) + "/" + std::to_string(c.max));
        const engine::ui::Texture& icon = *item.m_iconTexture;
        EXPECT_EQ(icon.m_shader.Name(),
                  c.tinted ? UtilUITeamBonusItem::kGrayShader : UtilUITeamBonusItem::kPlainShader);
        // The tint is the colour 80, 70, 60 divided by 255; an untinted icon has to return to full
        // white.
        const engine::Color tint =
            c.tinted ? engine::Color(0.3137255f, 0.27450982f, 0.23529412f, 1.0f) : engine::Color(1, 1, 1, 1);
        EXPECT_FLOAT_EQ(icon.m_color.r, tint.r);
        EXPECT_FLOAT_EQ(icon.m_color.g, tint.g);
        EXPECT_FLOAT_EQ(icon.m_color.b, tint.b);
    }
}

TEST_F(BonusTest, TheLevelLinesMarkTheCurrentLevel) {
    struct Case {
        const char* description;
        int level;
        const char* text;
    };
    // The mark {*} ends the intro and {#} separates the levels. Level 2 turns the second line
    // green and leaves the others grey. Level 0 marks no line, and empty pieces between marks give
    // no line at all. Without {*} the text comes back unchanged, with no line break added.
    const Case cases[] = {
        {"Intro{*}one{#}two{#}three", 2, "Intro\n[d2d2d2]one[-]\n[00ff00]two[-]\n[d2d2d2]three[-]\n"},
        {"Intro{*}{#}one{#}", 0, "Intro\n[d2d2d2]one[-]\n"},
        {"Only an intro", 1, "Only an intro"},
    };
    for (const Case& c : cases) EXPECT_EQ(UtilUITeamBonusItem::LevelTexts(c.description, c.level), c.text);
}

TEST_F(BonusTest, ALockedTalentNamesThePointsItNeeds) {
    OpenBonus();
    // Talent 1 is locked and needs one assigned point.
    ASSERT_TRUE(driver.Click(InTeam("Bonus/Talent/Tree/Item01"))) << driver.Error();
    EXPECT_EQ(Text(Talents().detailName), "UrgentTreatment");
    // The requirement goes in front of the usual talent text, and its red tag closes after the
    // line break, so the talent text keeps its normal colour.
    EXPECT_EQ(Text(Talents().detailIntro),
              "[ff0000]Requirements Assign 1 points on Talent. \n[-]Talent UrgentTreatment");
    EXPECT_FALSE(Talents().detailUpgradePartGO->ActiveSelf());
    // The open talent 0 shows its upgrade part.
    ASSERT_TRUE(driver.Click(InTeam("Bonus/Talent/Tree/Item00")));
    EXPECT_TRUE(Talents().detailUpgradePartGO->ActiveSelf());
    EXPECT_EQ(Text(Talents().detailIntro), "Talent Reinforcement");
}

TEST_F(BonusTest, ThePointsLineAndTheResetButtonFollowThePage) {
    Open();
    EXPECT_EQ(Text(Talents().treeRemainingPointsLabel), "3");
    // The brackets hold the extra points bought and the most that can be bought, which differ from
    // the remaining points in the label before.
    EXPECT_EQ(Text(Talents().treeExternPointsLabel), "[0/2]");
    EXPECT_EQ(Text(Talents().resetConfirmDialogPriceLabel), "20");
    struct Case {
        int free, assigned;
        const char* label;
        bool enabled;
    };
    // Label and button follow different values: the label says free while free resets are left,
    // and the button is enabled once points are assigned. The first row therefore reads as free
    // and is still disabled, as there is nothing to reset.
    const Case cases[] = {{1, 0, "Reset - free", false}, {0, 2, "Reset", true}, {2, 1, "Reset - free", true}};
    for (const Case& c : cases) {
        Page().teamGeniusfreeResetTimes = c.free;
        Page().teamAttributeAssignedPoint = c.assigned;
        Talents().UpdateResetBtnInfo(Page());
        EXPECT_EQ(Text(Talents().talentResetBtnLabel), c.label);
        EXPECT_EQ(Talents().talentResetBtn->IsEnabled(), c.enabled);
    }
}

TEST_F(BonusTest, BuyingAPointAtTheMaximumAsksNothing) {
    Open();
    struct Case {
        int bought, max;
        bool asks;
    };
    // 0 of 0 counts as full, just like 2 of 2. The row that asks has to stay last, because the
    // click after the loop needs its popup open.
    const Case cases[] = {{0, 0, false}, {2, 2, false}, {0, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bought << "/" << c.max);
        // Closes the popup first, so that one left open cannot pass for this row's answer.
        Dialog().HidePopupA();
        Page().teamAttributeExtraPoint = c.bought;
        Page().teamAttributeExtraPointMax = c.max;
        Talents().HandleBuyPointBtnClickEvent();
        EXPECT_EQ(PopupAShows("Spend 10 bCrystals to get 1 talent points?"), c.asks);
        if (!c.asks) {
            EXPECT_EQ(Toast(), "You already bought the max points.");
        }
    }
    // Its OK buys the point.
    ASSERT_TRUE(driver.Click(InDialog("PopupA/OK"))) << driver.Error();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("userHandler.buyGeniusPoint"), 1u);
    // The last row left 0 of 2 bought, so one purchase gives 1 of 2.
    EXPECT_EQ(Text(Talents().treeExternPointsLabel), "[1/2]");
}

TEST_F(BonusTest, RaisingATalentWithoutPointsStaysOnTheClient) {
    OpenBonus();
    Page().teamAttributeRemainingPoints = 0;
    // No item is clicked here; the handler works on the item that opening the page selected.
    Talents().HandleItemUpgradedBtnClickEvent();
    EXPECT_EQ(Toast(), "Not enough points.");
    EXPECT_EQ(Sent("userHandler.levelUpGenius"), 0u);
    // With points the server raises it and the item is drawn again.
    Page().teamAttributeRemainingPoints = 3;
    Talents().HandleItemUpgradedBtnClickEvent();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("userHandler.levelUpGenius"), 1u);
    EXPECT_EQ(Talents().lsItems[0].ui->m_levelInfo->Text(), "1/5");
    // Compared with the saved page and not with a fixed number, since the reply may change the
    // points.
    EXPECT_EQ(Text(Talents().treeRemainingPointsLabel), std::to_string(Page().teamAttributeRemainingPoints));
}

TEST_F(BonusTest, RaisingWithNoTalentSelectedSendsNothingAndStillSaysWhenPointsAreMissing) {
    struct Case {
        int points;
        const char* toast;
    };
    // Points are checked whether or not a talent is selected, and a negative count is treated like
    // 0. With 3 points and no selection the handler stays silent.
    const Case cases[] = {{0, "Not enough points."}, {-1, "Not enough points."}, {3, ""}};
    OpenBonus();
    Talents().nowSelectItem = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        // The toast label keeps its last text, so without clearing it the second row could pass on
        // the first row's message and the last row would fail.
        Dialog().driftMessageReminderScript->label->Text("");
        Page().teamAttributeRemainingPoints = c.points;
        Talents().HandleItemUpgradedBtnClickEvent();
        EXPECT_EQ(Toast(), c.toast);
        // Settling before the count gives a request sent by mistake the chance to show up.
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Sent("userHandler.levelUpGenius"), 0u);
    }
}

TEST_F(BonusTest, AFreeResetGoesAtOnceAndAPaidOneAsksFirst) {
    OpenBonus();
    Page().teamGeniusfreeResetTimes = 0;
    Talents().HandleResetPointsBtnClickEvent();
    EXPECT_TRUE(Talents().resetConfirmDialogGO->ActiveSelf());
    // The open dialog holds one busy block under its own id. Closing it must release that block,
    // which the Idle check confirms, and must not send a reset.
    EXPECT_EQ(Dialog().blockIds, std::vector<int>({UtilUITeamBonusTalent::kResetBusyId}));
    Talents().HandleResetPointsDialogCloseBtnClickEvent();
    EXPECT_FALSE(Talents().resetConfirmDialogGO->ActiveSelf());
    EXPECT_TRUE(Idle());
    EXPECT_EQ(Sent("userHandler.resetGeniuses"), 0u);

    Page().teamGeniusfreeResetTimes = 1;
    // With a free reset left the request goes out without the dialog, and afterwards the selection
    // is back on the first talent.
    Talents().HandleResetPointsBtnClickEvent();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Sent("userHandler.resetGeniuses"), 1u);
    EXPECT_EQ(Talents().nowSelectItem, 0);
}

TEST_F(BonusTest, ARefusedEvolutionOffersCrystalsAndAFreeOneCostsZero) {
    // 100 gold is less than the price of 300, so the first unlock is refused and leads to the
    // crystal offer.
    Reload([](auto& s) { s.money = 100; });
    OpenBonus();
    // Evolution 1 is locked and costs 300 gold.
    Evolutions().HandleItemStateChangedEvent(Evolutions().lsItems.at(1).go.Get(), true);
    Evolutions().HandleItemUnlockBtnClickEvent();
    ASSERT_TRUE(Settle());
    // The first request must not spend crystals. Accepting the offer sends the same request again
    // with useCrystal set to 1, and that one opens the evolution.
    EXPECT_EQ(LastBody("userHandler.unlockEvolution")["useCrystal"], "0");
    EXPECT_EQ(engine::ui::TestDriver::TextOf(InDialog("PopupB/Message")),
              "Buy missing resources to unlock Weak?");
    EXPECT_EQ(engine::ui::TestDriver::TextOf(InDialog("PopupB/Right/Label")), " 2");
    ASSERT_TRUE(driver.Click(InDialog("PopupB/Right")));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LastBody("userHandler.unlockEvolution")["useCrystal"], "1");
    EXPECT_EQ(Page().teamAttributeEvolve.at(1).state, IS::Available);

    struct Case {
        int cost;
        const char* text;
    };
    // Costs of 0 and below are both shown as 0, and larger ones get a comma between thousands.
    for (const Case& c : {Case{0, "0"}, Case{-5, "0"}, Case{12345, "12,345"}}) {
        Page().teamAttributeEvolve.at(1).cost = c.cost;
        Evolutions().UpdateItemDetailInfo(Evolutions().lsItems.at(1));
        EXPECT_EQ(
            engine::ui::TestDriver::TextOf(InTeam("Bonus/Evolve/Detail/UpgradePart/Gold Container/Label")),
            c.text);
    }
}
