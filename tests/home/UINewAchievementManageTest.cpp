// The achievements screen against the loopback player: the two lists, the claim button by state, the
// progress bar and the reward parts, and claiming.
#include <gtest/gtest.h>

#include "HomeScreenTestSupport.h"
#include "home/UINewAchievementManage.h"
#include "ui/UIUtil.h"

using namespace VornQel;

namespace {

class AchievementScreenTest : public qeltest::HomeScreenTest {
protected:
    // The records are put into the loopback player before a test opens the screen, so the lists
    // are built from them.
    void Loaded() override {
        // id, name, desc, money, crystal, honor, hero, state, process, maxProcess, daily, next
        Player().Edit([](auto& s) {
            // Each record stands for one case: s0 is the daily one with no progress, s2 has a
            // maximum of 0 and three kinds of reward, s3 gives a hero, and s7 has a state outside
            // 0 to 3. A hero of -1 means no hero, and s1 names s1b as its follow-up.
            s.quests = {{"s0", "Zero", "", 0, 5, 0, -1, 0, 0, 5, true, ""},
                        {"s1", "One", "", 100, 0, 20, -1, 1, 10, 10, false, "s1b"},
                        {"s2", "Two", "", 100, 5, 20, -1, 2, 3, 0, false, ""},
                        {"s3", "Three", "", 0, 0, 0, 2, 3, 1, 1, false, ""},
                        {"s7", "Seven", "", 10, 0, 0, -1, 7, 1, 1, false, ""},
                        {"s1b", "One more", "", 300, 0, 0, -1, 0, 0, 10, false, ""}};
            // The follow-up s1b is left out here, so it has no row until s1 is claimed. That
            // leaves one daily row and four others.
            s.listedQuests = {"s0", "s1", "s2", "s3", "s7"};
        });
    }
    UINewAchievementManage& Screen() {
        return *world.Find("UIManager")->GetComponent<UINewAchievementManage>();
    }
    // Gives null for an id without a row, which the claim test uses to show that s1 has gone. The
    // row is looked up anew on each call because a claim changes the dictionary.
    UtilUIAchievementInfo* Row(const std::string& id) {
        const auto* item = Screen().dictAchievementInfo.Find(id);
        return item ? item->ui.Get() : nullptr;
    }
};

}  // namespace

TEST_F(AchievementScreenTest, RowsShowTheClaimButtonProgressAndRewardsByTheirRecord) {
    ASSERT_TRUE(Open("UIAchievements") && Settle());
    EXPECT_EQ(TextAt("UIAchievements/TopBar/Name"), "ACHIEVEMENTS");
    EXPECT_EQ(At("UIAchievements/Daily/Rows")->GetTransform().ChildCount(), 1);
    EXPECT_EQ(At("UIAchievements/Others/Rows")->GetTransform().ChildCount(), 4);

    // The button follows the state: 1 and 2 have the hover sprite, 0 and 7 the disabled one, and 3
    // has no button. The bar is hidden when the maximum is 0, as in s2, and its foreground is all
    // but transparent at a progress of 0, as in s0.
    struct Case {
        const char* id;
        bool button;
        const char* normal;  // the claim button's normal sprite
        bool bar;
        float alpha;
        // A single reward stands at -110; with two, R1 moves to -170 and R2 stands at 70. Coins
        // come first, then crystal, then honor, and there are two places: s2 has all three, so its
        // honor is not shown.
        const char* r1Icon;  // "" when R1 is hidden
        float r1X;
        const char* r2Icon;  // "" when R2 is hidden
        bool hero;
    } cases[] = {
        {"s0", true, "btn_claim_disabled", true, 0.00001f, "icon_crystal", -110, "", false},
        {"s1", true, "btn_claim_hover", true, 1.0f, "icon_coin", -170, "icon_honor", false},
        {"s2", true, "btn_claim_hover", false, 0, "icon_coin", -170, "icon_crystal", false},
        {"s3", false, "", true, 1.0f, "", 0, "", true},
        {"s7", true, "btn_claim_disabled", true, 1.0f, "icon_coin", -110, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UtilUIAchievementInfo* row = Row(c.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->claimBtn->GetObject().ActiveSelf(), c.button);
        if (c.button) {
            EXPECT_EQ(row->claimBtn->m_normalSprite, c.normal);
            EXPECT_EQ(row->claimBtn->m_pressedSprite, c.normal);
            EXPECT_TRUE(row->claimBtn->IsEnabled()) << "both looks stay clickable";
        }
        EXPECT_EQ(row->slider->GetObject().ActiveSelf(), c.bar);
        // A row without a bar has no alpha worth comparing, so s2's 0 is just a filler.
        if (c.bar) {
            EXPECT_FLOAT_EQ(row->slider->Foreground()->Alpha(), c.alpha);
        }
        // The expected icon also says whether the part is visible: an empty string, told by its
        // first character, means hidden.
        EXPECT_EQ(row->rewards.R1->ActiveSelf(), *c.r1Icon != '\0');
        if (*c.r1Icon) {
            EXPECT_EQ(row->rewards.R1Icon->SpriteName(), c.r1Icon);
            EXPECT_FLOAT_EQ(row->rewards.R1->GetTransform().LocalPosition().x, c.r1X);
        }
        EXPECT_EQ(row->rewards.R2->ActiveSelf(), *c.r2Icon != '\0');
        if (*c.r2Icon) {
            EXPECT_EQ(row->rewards.R2Icon->SpriteName(), c.r2Icon);
            EXPECT_FLOAT_EQ(row->rewards.R2->GetTransform().LocalPosition().x, 70.0f);
        }
        EXPECT_EQ(row->rewards.H1->ActiveSelf(), c.hero);
    }
    EXPECT_EQ(Row("s1")->sliderSchedule->Text(), "10 / 10");
    EXPECT_EQ(Row("s1")->rewards.R1Label->Text(), "100");
}

TEST_F(AchievementScreenTest, ClaimsFollowTheStateAndTheNextAchievementTakesThePlace) {
    ASSERT_TRUE(Open("UIAchievements") && Settle());
    // The name is copied before the claim, because the entry for s1 is gone afterwards and the
    // follow-up has to be compared with it.
    const std::string site = Screen().dictAchievementInfo.Find("s1")->go->Name();

    // State 0 refuses with a toast and sends nothing.
    ASSERT_TRUE(driver.Click(&Row("s0")->claimBtn->GetObject())) << driver.Error();
    EXPECT_EQ(engine::ui::TestDriver::TextOf(InDialog("Toast/Label")), "Unable to claim.");
    // Checked before any other claim is made, so the log being empty can be put down to the
    // refused click.
    EXPECT_TRUE(game->RequestsFor("userHandler.getQuestReward").empty());

    // State 1 claims; its follow-up stands in its place.
    ASSERT_TRUE(driver.Click(At("UIAchievements/Tabs/Others"))) << driver.Error();
    ASSERT_TRUE(driver.Click(&Row("s1")->claimBtn->GetObject())) << driver.Error();
    // The reply has to be in before the rows are read, since it is what replaces s1 by s1b.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LastBody("userHandler.getQuestReward").value("questId", ""), "s1");
    ASSERT_NE(Row("s1b"), nullptr);
    EXPECT_EQ(Screen().dictAchievementInfo.Find("s1b")->go->Name(), site);
    EXPECT_EQ(Row("s1"), nullptr);
    // The total includes the 100 coins that s1 pays, so the top bar has been refreshed after the
    // claim.
    EXPECT_EQ(TextAt("UIAchievements/TopBar/Gold"), UIUtil::NumberPatternText(5100));
    EXPECT_EQ(TextAt("UIAchievements/TopBar/Name"), "ACHIEVEMENTS");

    // Any state but 0 and 3 claims, whatever its look.
    ASSERT_TRUE(driver.Click(&Row("s7")->claimBtn->GetObject())) << driver.Error();
    ASSERT_TRUE(Settle());
    // s7 wears the disabled sprite like s0 but its claim is sent, so the state decides and not the
    // look.
    EXPECT_EQ(LastBody("userHandler.getQuestReward").value("questId", ""), "s7");
}
