// The chat room: opened and closed by its button, lines sent from the keyboard, the rate limit, the
// colours of the lines and the time of the newest line seen.
#include "BaseScreenTestSupport.h"
#include "data/UIConstant.h"
#include "engine/core/Clock.h"
#include "home/UtilUIChatInfo.h"

using namespace VornQel;

namespace {

std::shared_ptr<ChatData> Line(ChatData::EUSERTYPE type, std::string name, std::string msg,
                               std::int64_t date) {
    auto line = std::make_shared<ChatData>();
    line->userType = type;
    line->userName = std::move(name);
    line->msg = std::move(msg);
    line->dateSeconds = date;
    return line;
}

class ChatTest : public qeltest::BaseScreenTest {
protected:
    void SetUp() override {
        BaseScreenTest::SetUp();
        OpenHome();
        ASSERT_TRUE(StepUntil([&] { return Dialog().blockIds.empty(); }));
    }
    UtilUIChatInfo& Chat() { return *Home()->UIBASECHATINFO(); }
    std::vector<std::string> Shown() {
        return At("UIBase/ChatRoom/Lines")->GetComponent<engine::ui::TextList>()->Paragraphs();
    }
    void Say(const std::string& text) {
        At("UIBase/ChatRoom/Input")->GetComponent<engine::ui::Input>()->Value(text);
        Chat().RequestSendChatMsg();
    }
    std::size_t Sent() { return chat->RequestsFor("messageHandler.chat").size(); }
};

}  // namespace

TEST_F(ChatTest, ALineWithinFiveSecondsOfTheLastGetsTheWarningInstead) {
    Home()->HandleChatBtn();
    ASSERT_TRUE(Chat().bChatRoomIsUsing);
    // Game time from 0, in steps that add up exactly (and below the frame cap); the limit counts from 0
    // at start.
    engine::Clock::Reset();
    world.Step(0.25f, 20);
    Say("hello");
    EXPECT_EQ(Dialog().blockIds, std::vector<int>{UtilUIChatInfo::kBusySend});
    // 4.9 s after it: the warning, an empty input, no request.
    world.Step(0.25f, 19);
    world.Step(0.15f);
    ASSERT_TRUE(qeltest::PollUntil([&] { return Sent() == 1; }));
    Say("again");
    EXPECT_EQ(Shown().back(), "[ff0000]Please do not send messages frequently.[-]");
    EXPECT_EQ(At("UIBase/ChatRoom/Input")->GetComponent<engine::ui::Input>()->Value(), "");
    // 5 s after it: sent.
    world.Step(0.1f);
    Say("again");
    ASSERT_TRUE(StepUntil([&] { return Sent() == 2 && Dialog().blockIds.empty(); }));
    EXPECT_EQ(chat->RequestsFor("messageHandler.chat").back().json["message"], "again");
    EXPECT_EQ(At("UIBase/ChatRoom/Input")->GetComponent<engine::ui::Input>()->Value(), "");
}

TEST_F(ChatTest, LinesAreColouredByTheirSenderAndASystemLineHasNoName) {
    EXPECT_EQ(UtilUIChatInfo::LineText(*Line(ChatData::EUSERTYPE::E_GM, "Mod", "rules", 1)),
              "[08cf08]Mod: rules[-]");
    EXPECT_EQ(UtilUIChatInfo::LineText(*Line(ChatData::EUSERTYPE::E_SystemInfo, "sys", "restart", 1)),
              "[ff0000]restart[-]");
    EXPECT_EQ(UtilUIChatInfo::LineText(*Line(ChatData::EUSERTYPE::E_NormalUser, "Ann", "hi", 1)),
              "[eaeeea]Ann: hi[-]");
}

TEST_F(ChatTest, TheBadgeShowsNewerLinesOnlyOnceTheRoomWasOpenWithLines) {
    // An empty room leaves the newest time seen as it was.
    UIConstant::s_statics.gLsChatData.clear();
    Home()->HandleChatBtn();
    EXPECT_EQ(UIConstant::s_statics.gLastChatMsgTime, 999999999999999999LL);
    Home()->HandleChatBtn();
    UIConstant::s_statics.gLsChatData = {Line(ChatData::EUSERTYPE::E_NormalUser, "Ann", "hi", 100)};
    Home()->OnGetChatMsgInfoFinished(0);
    EXPECT_FALSE(BaseScreenTest::Shown("UIBase/Buttons/Chat/NewTips"));
    EXPECT_EQ(Shown().size(), 1u);

    // Opened with a line: that line is seen; a newer one badges the closed room.
    Home()->HandleChatBtn();
    EXPECT_EQ(UIConstant::s_statics.gLastChatMsgTime, 100);
    Home()->HandleChatBtn();
    UIConstant::s_statics.gLsChatData.push_back(Line(ChatData::EUSERTYPE::E_NormalUser, "Bo", "yo", 160));
    Home()->OnGetChatMsgInfoFinished(0);
    EXPECT_TRUE(BaseScreenTest::Shown("UIBase/Buttons/Chat/NewTips"));
    // Opening the room clears the badge.
    Home()->HandleChatBtn();
    EXPECT_FALSE(BaseScreenTest::Shown("UIBase/Buttons/Chat/NewTips"));
    EXPECT_EQ(UIConstant::s_statics.gLastChatMsgTime, 160);
}

TEST_F(ChatTest, TheChatButtonOpensAndClosesTheRoomByTouches) {
    for (bool open : {true, false, true}) {
        SCOPED_TRACE(open ? "opening" : "closing");
        ASSERT_TRUE(Click("UIBase/Buttons/Chat"));
        EXPECT_EQ(Chat().bChatRoomIsUsing, open);
        EXPECT_EQ(BaseScreenTest::Shown("UIBase/ChatRoom"), open);
    }
}

TEST_F(ChatTest, EachLineSentFromTheKeyboardLeavesTheInputToTheNextTap) {
    ASSERT_TRUE(Click("UIBase/Buttons/Chat"));
    engine::Clock::Reset();
    world.Step(0.25f, 20);
    for (const char* line : {"hello", "again"}) {
        SCOPED_TRACE(line);
        ASSERT_TRUE(driver.TypeInto(At("UIBase/ChatRoom/Input"), std::string(line) + "\n")) << driver.Error();
        ASSERT_TRUE(StepUntil([&] {
            return !chat->RequestsFor("messageHandler.chat").empty() &&
                   chat->RequestsFor("messageHandler.chat").back().json["message"] == line &&
                   Dialog().blockIds.empty();
        }));
        EXPECT_EQ(At("UIBase/ChatRoom/Input")->GetComponent<engine::ui::Input>()->Value(), "");
        world.Step(0.25f, 20);  // past the rate limit
    }
    EXPECT_EQ(Sent(), 2u);
}
