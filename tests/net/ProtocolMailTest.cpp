// The mail, achievement and chat messages against the loopback player: the bodies as received, the
// caches each answer rebuilds or adjusts, and the attachment text.
#include <gtest/gtest.h>

#include <functional>

#include "data/ServerRecords.h"
#include "fixtures/PlayerTestSupport.h"
#include "net/ProtocolMail.h"

using namespace VornQel;
using nlohmann::json;
using CT = Defined::COST_TYPE;

namespace {

// Exchanges mail, achievement and chat messages with the loopback player and checks the caches
// after each reply. A test stages ids or text in DataState or the read list, sends, and looks the
// records up by id in the dictionaries of UIConstant. List replies rebuild those dictionaries,
// while the claim and delete replies change single entries and therefore need the list to have
// been read first.
struct MailTest : qeltest::PlayerDispatcherTest {
    void Loaded() override {
        UIConstant::s_statics.glsMailReaded.clear();
        UIConstant::s_statics.gDictMailData.Clear();
        UIConstant::s_statics.gDictAchievementData.Clear();
        UIConstant::s_statics.gLsChatData.clear();
        // The chat bodies take their "local" from the language chosen for the arena boards, so it
        // is fixed here for each test.
        State().selectArenaRankTypeByLanguage("english");
    }
    MailData& Mail(const std::string& id) { return *UIConstant::s_statics.gDictMailData.At(id); }
};

// Keeps the order of the map, so the comparisons check the order of the items as well as their
// amounts.
std::vector<std::pair<CT, int>> Items(const engine::OrderedMap<CT, int>& items) {
    std::vector<std::pair<CT, int>> out;
    for (const auto& [kind, amount] : items) out.emplace_back(kind, amount);
    return out;
}

}  // namespace

TEST_F(MailTest, EachBodyCarriesWhatItsScreenStaged) {
    // The read list holds only m-2 and the selection holds both ids. The bodies below thus show
    // which of the two a message reads: listMessages sends the read list, removeMessages the
    // selection.
    UIConstant::s_statics.glsMailReaded = {"m-2"};
    State().selectMailMessageIDS = std::vector<std::string>{"m-1", "m-2"};
    State().selectAchievementId("q-1");
    State().needSendMsgContent("hello");
    const std::string id = Save().uuid();
    const json user{{"userId", id}, {"loginCode", "LC-loop"}};
    const auto with = [&](json extra) {
        // The parameter is a copy, so adding the user id and the login code leaves the shared
        // "user" object alone.
        extra.update(user);
        return extra;
    };
    // Deletion stands last because it takes both mails out of the player's mailbox. In these
    // tables a list such as {"m-2"} becomes a JSON array, even with one element.
    const std::pair<RT, std::pair<const char*, json>> cases[] = {
        {RT::Mail_Readed, {"messageHandler.readMessages", with({{"msgIds", {"m-2"}}})}},
        {RT::Mail_Get, {"messageHandler.listMessages", with({{"msgIds", {"m-2"}}})}},
        {RT::Mail_ReceiveAccessory,
         {"messageHandler.receiveMessageItems", with({{"msgIds", {"m-1", "m-2"}}})}},
        {RT::Mail_Probe, {"messageHandler.newMessages", user}},
        {RT::Achievement_Get, {"userHandler.listQuests", user}},
        {RT::Achievement_ClaimReward, {"userHandler.getQuestReward", with({{"questId", "q-1"}})}},
        {RT::Chat_SendMsg, {"messageHandler.chat", with({{"local", "english"}, {"message", "hello"}})}},
        {RT::Chat_GetMsgList, {"messageHandler.listChats", with({{"local", "english"}})}},
        {RT::Mail_Deleted, {"messageHandler.removeMessages", with({{"msgIds", {"m-1", "m-2"}}})}},
    };
    for (const auto& [type, sent] : cases) {
        SCOPED_TRACE(sent.first);
        ASSERT_TRUE(Exchange(type).has_value());
        EXPECT_EQ(LastBody(sent.first), sent.second);
    }
}

TEST_F(MailTest, TheMailboxIsRebuiltByTheListAndAdjustedByTheActions) {
    ASSERT_EQ(Exchange(RT::Mail_Probe), 0);
    EXPECT_EQ(UIConstant::s_statics.gProbeNewMailsCount, 1);
    // Set to zero first, so the 50 must come from the reply.
    UIConstant::s_statics.gMaxMailCount = 0;
    ASSERT_EQ(Exchange(RT::Mail_Get), 0);
    EXPECT_EQ(UIConstant::s_statics.gMaxMailCount, 50);
    ASSERT_EQ(UIConstant::s_statics.gDictMailData.Size(), 2u);
    EXPECT_EQ(Mail("m-1").titel, "Welcome");
    EXPECT_EQ(Mail("m-1").dateSeconds, 1700000000);
    EXPECT_EQ(Items(Mail("m-1").dictItems),
              (std::vector<std::pair<CT, int>>{{CT::Honor, 50}, {CT::Crystal, 5}}));
    EXPECT_TRUE(Mail("m-2").dictItems.Empty());
    // The index counts from 0 in the order of the list, so the second mail has 1.
    EXPECT_EQ(Mail("m-2").index, 1);
    EXPECT_EQ(UIConstant::s_statics.glsMailReaded, std::vector<std::string>{"m-2"});  // only the read ones

    State().selectMailMessageIDS = std::vector<std::string>{"m-1"};
    ASSERT_EQ(Exchange(RT::Mail_ReceiveAccessory), 0);
    EXPECT_EQ(Mail("m-1").actionReply, 1);
    EXPECT_TRUE(Mail("m-1").read);
    EXPECT_EQ(Items(UIConstant::s_statics.gDictMailRewardStatistics),
              (std::vector<std::pair<CT, int>>{{CT::Honor, 50}, {CT::Crystal, 5}}));
    EXPECT_EQ(Save().Honor(), 100);
    EXPECT_EQ(Save().Crystal(), 105);
    // The items of m-1 are already taken, which is refused with 1054. The mail m-2 has none to
    // take, which is refused with 1055.
    EXPECT_EQ(Exchange(RT::Mail_ReceiveAccessory), 1054);
    State().selectMailMessageIDS = std::vector<std::string>{"m-2"};
    EXPECT_EQ(Exchange(RT::Mail_ReceiveAccessory), 1055);
    // An id the mailbox does not hold is unreadable.
    State().selectMailMessageIDS = std::vector<std::string>{"m-9"};
    // The reply has all its members. It fails because Apply built the request for m-9, and the
    // reader looks that id up in the mailbox.
    EXPECT_EQ(
        Apply(RT::Mail_ReceiveAccessory, json{{"code", "0"}, {"money", 1}, {"crystal", 1}, {"honor", 1}}),
        -1);

    // Deleting both mails takes both ids off the read list, read or not.
    UIConstant::s_statics.glsMailReaded = {"m-2"};
    State().selectMailMessageIDS = std::vector<std::string>{"m-1", "m-2"};
    ASSERT_EQ(Exchange(RT::Mail_Deleted), 0);
    EXPECT_TRUE(UIConstant::s_statics.glsMailReaded.empty());
    EXPECT_TRUE(UIConstant::s_statics.gDictMailData.Empty());
    EXPECT_TRUE(Player().Snapshot().mails.empty());
}

// A part is a name, a colon and an amount, and the name only has to contain the word of a kind. So
// "bonushonor:7" counts as honor, "honorcrystal:2" matches honor before crystal, and "gold:9"
// matches nothing and is passed over. Experience is listed only when the flag asks for it.
TEST_F(MailTest, TheAttachmentTextIsReadByContainment) {
    using Want = std::vector<std::pair<CT, int>>;
    struct Case {
        const char* text;
        bool exp;
        std::optional<Want> items;  // none: unreadable
    };
    // Three texts are unreadable: one without an amount, one whose amount is not a number, and one
    // that names the same kind twice. An empty text is readable and gives no items.
    const Case cases[] = {
        {"honor:50,crystal:5", false, Want{{CT::Honor, 50}, {CT::Crystal, 5}}},
        {"", true, Want{}},
        {"gold:9,money:3", false, Want{{CT::Money, 3}}},
        {"exp:4", true, Want{{CT::Exp, 4}}},
        {"exp:4", false, Want{}},
        {"bonushonor:7", false, Want{{CT::Honor, 7}}},
        {"honorcrystal:2", false, Want{{CT::Honor, 2}}},
        {"honor", false, std::nullopt},
        {"honor:x", false, std::nullopt},
        {"honor:1,honor:2", false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both outcomes are checked: a read that succeeds must have had expected items, and one
        // that throws must have had none. Only ProtocolError counts as unreadable; any other
        // exception escapes and fails the test.
        try {
            const Want got = Items(ReadMailItems(c.text, c.exp));
            ASSERT_TRUE(c.items.has_value());
            EXPECT_EQ(got, *c.items);
        } catch (const ProtocolError&) {
            EXPECT_FALSE(c.items.has_value());
        }
    }
}

TEST_F(MailTest, AchievementsKeepTheirSlotsAndChatRepliesReplaceTheLines) {
    ASSERT_EQ(Exchange(RT::Achievement_Get), 0);
    ASSERT_EQ(UIConstant::s_statics.gDictAchievementData.Size(), 2u);
    // The site is the place on the page, counted from 0. A follow-up takes over this number, so
    // the page keeps its order after a claim.
    EXPECT_EQ(UIConstant::s_statics.gDictAchievementData.At("q-2")->site, 1);
    EXPECT_TRUE(UIConstant::s_statics.gDictAchievementData.At("q-2")->bDaily);
    EXPECT_EQ(UIConstant::s_statics.gDictAchievementData.At("q-1")->scheduleMax, 1);

    // A claim with a follow-up puts it in the claimed one's slot.
    State().selectAchievementId("q-1");
    ASSERT_EQ(Exchange(RT::Achievement_ClaimReward), 0);
    EXPECT_FALSE(UIConstant::s_statics.gDictAchievementData.Contains("q-1"));
    EXPECT_EQ(UIConstant::s_statics.gDictAchievementData.At("q-3")->site, 0);
    EXPECT_EQ(Save().Money(), 5100);
    // A claim not yet met is refused; one without a follow-up leaves its slot empty.
    State().selectAchievementId("q-2");
    EXPECT_EQ(Exchange(RT::Achievement_ClaimReward), 1044);
    // This meets the goal of q-2, so the claim that was just refused with 1044 now gives 0.
    Player().Edit([](auto& s) { s.quests[1].process = 1; });
    ASSERT_EQ(Exchange(RT::Achievement_ClaimReward), 0);
    // Only q-3 is left. The selection still names q-2, so the next reply, although it has all its
    // members, finds no entry to claim.
    EXPECT_EQ(UIConstant::s_statics.gDictAchievementData.Size(), 1u);
    EXPECT_EQ(
        Apply(RT::Achievement_ClaimReward, json{{"code", "0"}, {"money", 1}, {"crystal", 1}, {"honor", 1}}),
        -1);  // no longer on the page

    State().needSendMsgContent("hello room");
    ASSERT_EQ(Exchange(RT::Chat_SendMsg), 0);
    ASSERT_EQ(UIConstant::s_statics.gLsChatData.size(), 2u);
    EXPECT_EQ(UIConstant::s_statics.gLsChatData[0]->userType, ChatData::EUSERTYPE::E_GM);
    EXPECT_EQ(UIConstant::s_statics.gLsChatData[1]->msg, "hello room");
    EXPECT_EQ(UIConstant::s_statics.gLsChatData[1]->userType, ChatData::EUSERTYPE::E_NormalUser);
    EXPECT_EQ(UIConstant::s_statics.gLsChatData[1]->dateSeconds, 1700000001);
    ASSERT_EQ(Exchange(RT::Chat_GetMsgList), 0);
    // Two lines and not four, because a list reply takes the place of the lines that the send
    // reply had already brought.
    EXPECT_EQ(UIConstant::s_statics.gLsChatData.size(), 2u);
    EXPECT_EQ(Apply(RT::Chat_SendMsg, json{{"code", "0"}, {"messages", json::array()}}), 0);
    EXPECT_TRUE(UIConstant::s_statics.gLsChatData.empty());
}
