// A screen's request: its busy id shown while the request is out and hidden before the completion, the
// completion kept from a screen that has gone, a refused reply, and no dispatcher to send through.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "fixtures/NetTestSupport.h"
#include "fixtures/UiWorld.h"
#include "net/HttpClient.h"
#include "ui/ScreenRequest.h"

using namespace VornQel;
using qeltest::LoopbackServer;
using RT = HttpRequestHandle::RequestType;

namespace {

// The test server keys its handlers and faults by this route, so it has to match the one that
// RT::HeartBeat is sent to.
constexpr const char* kHeartbeat = "userHandler.heartbeat";
// While the request is out, this number is in the dialog's block list and among the effect ids
// alike, and both have to be cleared.
constexpr int kBusyId = 31;

// A screen that notes each completion and whether anything still held the input block then.
class WaitingScreen : public engine::Component {
    ENGINE_COMPONENT(WaitingScreen)
public:
    struct Reply {
        int code;
        bool blocked;
    };
    // The block is read at the moment of the reply. Looked at afterwards, it would be gone whether
    // it was hidden before or after the completion, and the order could not be told.
    void OnReply(int code) {
        const UIDialogManager* dialog = UIDialogManager::Instance();
        replies->push_back({code, dialog && !dialog->blockIds.empty()});
    }
    // Points to a list owned by the test, so the notes can still be read once the screen is
    // destroyed. It must be set before a reply can arrive, as OnReply uses it unchecked.
    std::vector<Reply>* replies = nullptr;
};

struct ScreenRequestTest : qeltest::DispatcherTest {
    void SetUp() override {
        // The base goes first because it brings up the test server that the handler is added to.
        qeltest::DispatcherTest::SetUp();
        // The normal reply: the text code "0" reaches the screen as the number 0.
        game->On(kHeartbeat, [](const nlohmann::json&) {
            return nlohmann::json{{"code", "0"}, {"newAchievement", 0}, {"unreadMsgs", 0}};
        });
        screen = engine::SceneObject::Create("Screen")->AddComponent<WaitingScreen>();
        screen->replies = &replies;
    }
    // Counts a block by any id, not just the given one, so a false result means the input is
    // entirely free.
    bool Busy(int id) { return Effects().ids.Contains(id) || !Dialog().blockIds.empty(); }
    bool Settled() { return HttpClient::Instance().OpenTaskCount() == 0; }

    WaitingScreen* screen = nullptr;
    std::vector<WaitingScreen::Reply> replies;
};

}  // namespace

TEST_F(ScreenRequestTest, TheBusyIdShowsWhileTheRequestIsOutAndHidesBeforeTheCompletion) {
    struct Case {
        const char* what;
        int busyId;
        std::vector<int> blockWhileOut;
    } cases[] = {
        {"a request the player waits for", kBusyId, {kBusyId}},
        {"one that shows nothing", ScreenRequest::kNoBusy, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        replies.clear();
        // Holding the reply keeps the request out for as long as the checks need, independent of
        // how quickly the server answers.
        game->SetFault(kHeartbeat, LoopbackServer::Fault::HoldReply);
        ASSERT_TRUE(ScreenRequest::Send(RT::HeartBeat, c.busyId, screen, &WaitingScreen::OnReply));
        ASSERT_TRUE(qeltest::PollUntil([&] { return game->RequestCount() > 0; }));
        world.Step(0.001f);
        // The whole list is compared, so the silent request must add no block at all, not even
        // under another id.
        EXPECT_EQ(Dialog().blockIds, c.blockWhileOut);
        EXPECT_EQ(Effects().ids.Contains(kBusyId), c.busyId == kBusyId);
        // The frame above ran with the reply still held, so a completion here would have come too
        // early.
        EXPECT_TRUE(replies.empty());

        game->SetFault(kHeartbeat, LoopbackServer::Fault::None);
        game->ReleaseHeld();
        ASSERT_TRUE(StepUntil([&] { return !replies.empty(); }));
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].code, 0);
        EXPECT_FALSE(replies[0].blocked) << "the block is gone before the screen hears the reply";
        EXPECT_FALSE(Busy(kBusyId));
    }
}

// A refusal takes the same path as a success: the busy id is hidden first and the completion still
// runs. The code is merely required not to be 0, so its exact number is left open.
TEST_F(ScreenRequestTest, ARefusedReplyHidesTheBusyIdAndReachesTheScreenWithItsCode) {
    game->SetFault(kHeartbeat, LoopbackServer::Fault::Code, "noUser");
    ASSERT_TRUE(ScreenRequest::Send(RT::HeartBeat, kBusyId, screen, &WaitingScreen::OnReply));
    ASSERT_TRUE(StepUntil([&] { return !replies.empty(); }));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_NE(replies[0].code, 0);
    EXPECT_FALSE(replies[0].blocked);
    EXPECT_FALSE(Busy(kBusyId));
}

TEST_F(ScreenRequestTest, AScreenGoneBeforeTheReplyHearsNothingAndLeavesNoBlock) {
    game->SetFault(kHeartbeat, LoopbackServer::Fault::HoldReply);
    ASSERT_TRUE(ScreenRequest::Send(RT::HeartBeat, kBusyId, screen, &WaitingScreen::OnReply));
    // Waits until the server has the request, so that the screen disappears while it is really
    // under way and not before it was sent.
    ASSERT_TRUE(qeltest::PollUntil([&] { return game->RequestCount() > 0; }));
    engine::DestroyImmediate(&screen->GetObject());
    screen = nullptr;
    game->ReleaseHeld();
    // No completion will come to wait for, so the end is recognised by there being no open task
    // and no callback left in the dispatcher.
    ASSERT_TRUE(StepUntil([&] { return Settled() && handle->m_requestCallBack.empty(); }));
    EXPECT_TRUE(replies.empty());
    EXPECT_FALSE(Busy(kBusyId)) << "the player is not left waiting on a screen that has gone";
}

// The second Send names no screen and is of the same type. It must neither replace the waiting
// screen's completion nor trigger it a second time.
TEST_F(ScreenRequestTest, AReportKeepsTheCompletionAScreenWaitsOnForTheSameType) {
    game->SetFault(kHeartbeat, LoopbackServer::Fault::HoldReply);
    ASSERT_TRUE(ScreenRequest::Send(RT::HeartBeat, kBusyId, screen, &WaitingScreen::OnReply));
    ASSERT_TRUE(ScreenRequest::Send(RT::HeartBeat));
    // Both requests have to be at the server before the replies are released, or the two would not
    // overlap.
    ASSERT_TRUE(qeltest::PollUntil([&] { return game->RequestCount() == 2; }));
    game->ReleaseHeld();
    // Waits for both to finish and not for the first reply, so that a second completion would be
    // caught by the count below.
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].code, 0);
    EXPECT_FALSE(Busy(kBusyId));
}

namespace {
// Built on the plain UI world and not on the dispatcher fixture, since the tests here need a world
// in which no dispatcher exists.
struct ScreenRequestWithoutDispatcherTest : qeltest::UiWorldTest {};
}  // namespace

TEST_F(ScreenRequestWithoutDispatcherTest, NothingIsSentTheBusyIdHidesAndTheErrorIsLogged) {
    ASSERT_EQ(HttpRequestHandle::s_statics.instance, nullptr);
    std::vector<WaitingScreen::Reply> replies;
    auto* screen = engine::SceneObject::Create("Screen")->AddComponent<WaitingScreen>();
    screen->replies = &replies;

    // Send reports the failure through its result and takes the busy id back, so the player is not
    // blocked by a request that did not leave.
    EXPECT_FALSE(ScreenRequest::Send(RT::Mail_Get, kBusyId, screen, &WaitingScreen::OnReply));
    EXPECT_TRUE(Dialog().blockIds.empty());
    EXPECT_FALSE(Effects().ids.Contains(kBusyId));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "No request dispatcher for Mail_Get"));

    EXPECT_FALSE(ScreenRequest::Send(RT::Lesson));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "No request dispatcher for Lesson"));
    // Gives a completion put off to the next frame the chance to show itself: on a false result
    // the screen is not called.
    world.Step();
    EXPECT_TRUE(replies.empty());
}
