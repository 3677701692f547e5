// The mail screen against the loopback player: the inbox, reading, taking, deleting and leaving.
#include <gtest/gtest.h>

#include "HomeScreenTestSupport.h"
#include "engine/core/Log.h"
#include "home/UINewMailManager.h"
#include "home/UtilUIMailInfo.h"
#include "ui/UIUtil.h"

using namespace VornQel;

namespace {

// Drives the mail screen with clicks against a loopback player and checks both what it shows and
// what it sends. Rows are looked up by mail id in the manager's dictionary, and requests are
// judged by the msgIds in the last body sent for an action. Changes to the player's mails are made
// before the screen opens or before Refresh is clicked, because the screen lists what it last
// fetched. The ids already read and the reward tally live in static state, so the tests look at or
// clear that state directly.
class MailScreenTest : public qeltest::HomeScreenTest {
protected:
    bool OpenMail() { return Open("UIMail") && Settle(); }
    UINewMailManager& Mail() { return *world.Find("UIManager")->GetComponent<UINewMailManager>(); }
    // Gives null for an id that is not listed, so a caller that dereferences the result must know
    // that the mail is in the inbox.
    engine::SceneObject* Row(const std::string& id) {
        const auto* item = Mail().dictMailInfo.Find(id);
        return item ? item->go.Get() : nullptr;
    }
    bool Select(const std::string& id) { return driver.Click(Row(id)); }
    // A body without msgIds yields an empty list, so the comparison fails instead of throwing.
    std::vector<std::string> SentIds(const std::string& action) {
        return LastBody(action).value("msgIds", std::vector<std::string>{});
    }
};

}  // namespace

TEST(MailDates, AreYearMonthDayWithoutLeadingZeros) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "1970/1/1"}, {1394150400, "2014/3/7"}, {1700000000, "2023/11/14"}, {951782400, "2000/2/29"}};
    // The expected dates are in UTC: 951782400 is exactly 11016 days, 59 days after 2000/1/1 (day
    // 10957), which lands on the leap day.
    for (const Case& c : cases) EXPECT_EQ(UtilUIMailInfo::DateText(c.seconds), c.text) << c.seconds;
}

TEST_F(MailScreenTest, SelectingAMailReadsItOnceAndShowsItsAttachments) {
    ASSERT_TRUE(OpenMail());
    EXPECT_EQ(TextAt("UIMail/TopBar/Name"), "MAILBOX");
    EXPECT_EQ(TextAt("UIMail/Left/Count"), "Inbox 2/50");
    EXPECT_EQ(TextAt("UIMail/Badge/Label"), "1") << "m-2 was read before";
    EXPECT_EQ(TextAt("UIMail/Right/Sender"), "From: ");
    EXPECT_FALSE(Shown("UIMail/Right/Receive"));
    EXPECT_FALSE(Shown("UIMail/Right/Delete"));
    // The reference is used again after the take below, so the test depends on the row object
    // outliving that request.
    UtilUIMailInfo& row = *Row("m-1")->GetComponent<UtilUIMailInfo>();
    EXPECT_EQ(row.stateIcon->SpriteName(), "pic_decal083");
    EXPECT_TRUE(row.accessoryIcon->ActiveSelf());
    EXPECT_EQ(row.date->Text(), "2023/11/14");

    ASSERT_TRUE(Select("m-1")) << driver.Error();
    EXPECT_EQ(row.stateIcon->SpriteName(), "pic_decal082");
    // Ids are appended in reading order, m-2 from before and then m-1; comparing the whole list
    // also catches a duplicate.
    EXPECT_EQ(UIConstant::s_statics.glsMailReaded, (std::vector<std::string>{"m-2", "m-1"}));
    EXPECT_EQ(State().selectMailMessageIDS, std::vector<std::string>{"m-1"});
    // m-1 was the one unread mail, so reading it brings the count to zero and hides the badge.
    EXPECT_FALSE(Shown("UIMail/Badge"));
    EXPECT_EQ(TextAt("UIMail/Right/Title"), "Welcome");
    EXPECT_EQ(TextAt("UIMail/Right/Sender"), "From: GM");
    EXPECT_EQ(TextAt("UIMail/Right/Accessories/Slot0/Count/Label"), "x50");
    EXPECT_EQ(SpriteAt("UIMail/Right/Accessories/Slot0/Icon"), "icon_honor");
    EXPECT_EQ(TextAt("UIMail/Right/Accessories/Slot1/Count/Label"), "x5");
    EXPECT_FALSE(Shown("UIMail/Right/Accessories/Slot2"));
    // Receive and Delete exclude each other: as long as attachments are waiting, only Receive is
    // offered.
    EXPECT_TRUE(Shown("UIMail/Right/Receive"));
    EXPECT_FALSE(Shown("UIMail/Right/Delete"));

    // Reading it again warns and adds nothing; a mail without attachments offers deletion.
    ASSERT_TRUE(Select("m-2")) << driver.Error();
    EXPECT_TRUE(engine::Log::Contains("Mail m-2 is already readed"));
    EXPECT_FALSE(Shown("UIMail/Right/Accessories/Slot0"));
    EXPECT_TRUE(Shown("UIMail/Right/Delete"));
    // This also brings m-1 back into the reader, which the Receive click below needs, since m-2
    // offers Delete instead.
    ASSERT_TRUE(Select("m-1")) << driver.Error();
    EXPECT_TRUE(engine::Log::Contains("Mail m-1 is already readed"));
    EXPECT_EQ(UIConstant::s_statics.glsMailReaded.size(), 2u);
    EXPECT_FALSE(Shown("UIMail/Badge"));

    // Taking the attachments of the selected mail.
    ASSERT_TRUE(driver.Click(At("UIMail/Right/Receive"))) << driver.Error();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(SentIds("messageHandler.receiveMessageItems"), std::vector<std::string>{"m-1"});
    EXPECT_TRUE(PopupAShows("Honor x50\nCrystal x5\n"));
    EXPECT_EQ(TextAt("UIMail/TopBar/Honor"), UIUtil::NumberPatternText(100));
    EXPECT_FALSE(row.accessoryIcon->ActiveSelf());
    EXPECT_TRUE(Shown("UIMail/Right/Delete"));
}

TEST_F(MailScreenTest, ReceiveAllThenDeleteActsOnEveryListedMail) {
    // The second mail gets an attachment as well, so the take has something to collect from both.
    Player().Edit([](auto& s) { s.mails[1].items = "money:100"; });
    ASSERT_TRUE(OpenMail());
    ASSERT_TRUE(driver.Click(At("UIMail/Left/ReceiveAll"))) << driver.Error();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(SentIds("messageHandler.receiveMessageItems"), (std::vector<std::string>{"m-1", "m-2"}));
    // The rewards of both mails share one popup in mail order: honor and crystal from m-1, then
    // money from m-2.
    EXPECT_TRUE(PopupAShows("Honor x50\nCrystal x5\nMoney x100\n"));
    Dialog().HidePopupA();
    // The reader ends on the last mail, its attachments gone.
    EXPECT_EQ(TextAt("UIMail/Right/Title"), "News");
    EXPECT_FALSE(Shown("UIMail/Right/Accessories"));
    EXPECT_TRUE(Shown("UIMail/Right/Delete"));

    ASSERT_TRUE(driver.Click(At("UIMail/Right/Delete"))) << driver.Error();
    ASSERT_TRUE(Settle());
    // One click removes both mails although the reader shows only the last one.
    EXPECT_EQ(SentIds("messageHandler.removeMessages"), (std::vector<std::string>{"m-1", "m-2"}));
    EXPECT_EQ(TextAt("UIMail/Left/Count"), "Inbox 0/50");
    EXPECT_EQ(At("UIMail/Left/Rows")->GetTransform().ChildCount(), 0);
}

TEST_F(MailScreenTest, AnEmptyInboxAndTheReaderSlotsBoundWhatShows) {
    Player().Edit([](auto& s) { s.mails.clear(); });
    ASSERT_TRUE(OpenMail());
    EXPECT_EQ(TextAt("UIMail/Left/Count"), "Inbox 0/50");
    EXPECT_FALSE(Shown("UIMail/Badge"));
    EXPECT_EQ(TextAt("UIMail/Right/Title"), "");
    EXPECT_FALSE(Shown("UIMail/Right/Accessories"));
    EXPECT_FALSE(Shown("UIMail/Right/Receive"));
    EXPECT_FALSE(Shown("UIMail/Right/Delete"));

    // Four attachments and three slots: the first three show.
    Player().Edit([](auto& s) {
        // Attachments are comma-separated type:count pairs; honor:3 is the third and fills Slot2,
        // while exp:4 finds no slot left.
        s.mails = {{"m-9", "Big", "GM", "", "money:1,crystal:2,honor:3,exp:4", 1700000000, false, false}};
    });
    ASSERT_TRUE(driver.Click(At("UIMail/Left/Refresh"))) << driver.Error();
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(Select("m-9")) << driver.Error();
    EXPECT_EQ(TextAt("UIMail/Right/Accessories/Slot2/Count/Label"), "x3");
    EXPECT_TRUE(Shown("UIMail/Right/Accessories/Slot2"));

    // A take that reports nothing received shows no popup.
    UIConstant::s_statics.gDictMailRewardStatistics.Clear();
    Mail().OnReceiveMailAccessoryFinished(0);
    EXPECT_FALSE(InDialog("PopupA")->ActiveSelf());
}

TEST_F(MailScreenTest, BackLeavesOnlyOnceTheReadMailsAreReported) {
    ASSERT_TRUE(OpenMail());
    ASSERT_TRUE(Select("m-1")) << driver.Error();
    Player().Refuse("messageHandler.readMessages", "messageTakeItems_noItems");
    ASSERT_TRUE(driver.Click(At("UIMail/TopBar/Back"))) << driver.Error();
    ASSERT_TRUE(Settle());
    // Two seconds of frames give a scene change time to happen, so still being on the mail screen
    // means something.
    world.Step(0.5f, 4);
    EXPECT_EQ(Scene(), "UIMail") << "a failed report keeps the player here";
    EXPECT_EQ(engine::ui::TestDriver::TextOf(InDialog("Toast/Label")), "No Items.") << "and says why";

    Player().Allow("messageHandler.readMessages");
    ASSERT_TRUE(driver.Click(At("UIMail/TopBar/Back"))) << driver.Error();
    ASSERT_TRUE(Settle());
    // The refused report did not drop the ids: the retry sends both, still in reading order.
    EXPECT_EQ(SentIds("messageHandler.readMessages"), (std::vector<std::string>{"m-2", "m-1"}));
    ASSERT_TRUE(ReachScene("UIBase"));
}
