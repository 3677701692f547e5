// The dispatcher and its transport against the loopback servers: pending callbacks, deadlines, failure
// routing, result codes, the wire form, task ids, the play-time clock and what the log never shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "data/DataSave.h"
#include "data/DataState.h"
#include "data/UIConstant.h"
#include "data/Xxtea.h"
#include "engine/core/Clock.h"
#include "fixtures/AccountService.h"
#include "fixtures/NetTestSupport.h"
#include "fixtures/PlayerTestSupport.h"
#include "net/ProtocolSession.h"
#include "net/UtilUIAccountManager.h"

using namespace VornQel;
using nlohmann::json;
using qeltest::LoopbackServer;

namespace {

// Action names as they stand in the request's query string. The loopback game server is scripted
// and queried by the same names.
constexpr const char* kHeartbeat = "userHandler.heartbeat";
constexpr const char* kProfile = "userHandler.loadProfile";

struct DispatcherFlowTest : qeltest::DispatcherTest {};

}  // namespace

TEST_F(DispatcherFlowTest, TheFirstReplyRunsTheLatestCallbackAndTheSecondOnlyApplies) {
    // Each reply names the login code its request carried, so the order of handling shows.
    game->On(kHeartbeat, [](const json& request) {
        const int n = request.value("loginCode", "") == "first" ? 1 : 2;
        return json{{"code", "0"}, {"newAchievement", n}, {"unreadMsgs", "0"}};
    });
    // Both replies are held back so that both requests are open at once. Without this the first
    // could be answered before the second callback is registered.
    game->SetFault(kHeartbeat, LoopbackServer::Fault::HoldReply);
    std::vector<std::string> heard;
    DataCenter::Save().loginCode("first");
    handle->SendRequest(RT::HeartBeat, [&](int code) { heard.push_back("A" + std::to_string(code)); });
    DataCenter::Save().loginCode("second");
    handle->SendRequest(RT::HeartBeat, [&](int code) { heard.push_back("B" + std::to_string(code)); });
    // PollUntil waits in real time without stepping the world, so the dispatcher cannot handle a
    // reply yet.
    ASSERT_TRUE(qeltest::PollUntil([&] { return game->RequestCount() == 2; }));
    game->ReleaseHeld();
    // The ids are 1 and 2 because these are the first two sends of the test. Once both platform
    // requests are done, the single step below meets both replies in the same poll.
    ASSERT_TRUE(WaitForReply(1) && WaitForReply(2));
    world.Step(0.001f);
    // Callbacks are kept one per request type, so the second send replaced A with B. Reply 1 runs
    // B with code 0 and removes it; reply 2 then finds nothing to run.
    EXPECT_EQ(heard, std::vector<std::string>{"B0"});
    // Reply 1 sets the count to 1 and reply 2 sets it to 2, so a final 2 shows that a reply
    // without a callback is still applied, and after the first.
    EXPECT_EQ(UIConstant::s_statics.gProbeNewAchievementCount, 2);
    EXPECT_TRUE(handle->m_requestCallBack.empty());
}

TEST_F(DispatcherFlowTest, ASendWithoutCallbackKeepsTheEarlierOne) {
    game->On(kHeartbeat, [](const json&) {
        return json{{"code", "0"}, {"newAchievement", 1}, {"unreadMsgs", 1}};
    });
    int runs = 0;
    handle->SendRequest(RT::HeartBeat, [&](int) { ++runs; });
    // The missing callback must not overwrite or clear the one registered above.
    handle->SendRequest(RT::HeartBeat);
    // Waiting for the open tasks to reach zero as well lets the second reply be handled, so a
    // wrong second run would show in the count.
    ASSERT_TRUE(StepUntil([&] { return runs > 0 && HttpClient::Instance().OpenTaskCount() == 0; }));
    EXPECT_EQ(runs, 1);
}

TEST_F(DispatcherFlowTest, APassedDeadlineWinsOverAReplyInTheSamePoll) {
    // Were this reply read, the callback would get 1004; the empty code below therefore shows that
    // the deadline was taken instead.
    game->On(kProfile, [](const json&) { return json{{"code", "noUser"}}; });
    game->SetFault(kProfile, LoopbackServer::Fault::HoldReply);
    std::optional<int> code;
    handle->SendRequest(RT::Get_PlayerData, [&](int c) { code = c; });
    ASSERT_TRUE(qeltest::PollUntil([&] { return game->RequestCount() == 1; }));
    game->ReleaseHeld();
    // The reply is in before the game takes a step, so the next frame finds the task both answered
    // and overdue.
    ASSERT_TRUE(WaitForReply(1));
    world.Step(20.5f);
    EXPECT_FALSE(code);
    EXPECT_EQ(HttpClient::Instance().OpenTaskCount(), 0u);
    // A timeout is logged with result -6. The expected text stops at "param:", so whatever follows
    // it is not checked here.
    EXPECT_TRUE(
        engine::Log::Contains("taskId:1 result:-6 server:gameSever requestType:Get_PlayerData "
                              "action:userHandler.loadProfile param:"));
    EXPECT_TRUE(PopupAShows("Connection Timeout. Please try again later."));
    // A failed task does not use up its callback; it waits for a later reply of the same type.
    EXPECT_TRUE(handle->m_requestCallBack.contains(RT::Get_PlayerData));
}

TEST_F(DispatcherFlowTest, TransportFailuresShowThePopupOfTheirResultExceptForChatAndLogin) {
    struct Case {
        RT type;
        // The transport's result, not the code inside a reply: -6 is a passed deadline and -4 is
        // what an HTTP 500 gives further down.
        int result;
        const char* popup;  // nullptr: silent
    } cases[] = {
        {RT::Chat_GetMsgList, -4, nullptr},
        {RT::Login, -6, nullptr},
        {RT::HeartBeat, -6, "Connection Timeout. Please try again later."},
        {RT::HeartBeat, -4, "Unable to connect to server. Please try again later."},
        {RT::Lesson, -1, "Unable to connect to server. Please try again later."},
    };
    for (const auto& c : cases) {
        // The popup is shared, so one left from the previous row would make a silent row look
        // wrong.
        Dialog().HidePopupA();
        handle->m_requestCallBack[c.type] = [](int) { FAIL() << "a failure reached the callback"; };
        // The result is handed straight to the dispatcher with a made-up task id, so every row
        // runs without a server or a real wait.
        handle->OnRequest(9, c.result, "gameSever", static_cast<int>(c.type), "a", "", "");
        EXPECT_EQ(engine::ui::TestDriver::IsVisible(InDialog("PopupA/Message")), c.popup != nullptr)
            << static_cast<int>(c.type);
        if (c.popup) {
            EXPECT_TRUE(PopupAShows(c.popup));
        }
        EXPECT_TRUE(handle->m_requestCallBack.contains(c.type));
        // Removes the failing callback, so each row and the real exchange below start with nothing
        // pending.
        handle->m_requestCallBack.clear();
    }
    // A real HTTP error keeps the callback for the next successful reply of the type.
    game->SetFault(kHeartbeat, LoopbackServer::Fault::Http500);
    std::optional<int> code;
    handle->SendRequest(RT::HeartBeat, [&](int c) { code = c; });
    ASSERT_TRUE(StepUntil([&] { return HttpClient::Instance().OpenTaskCount() == 0; }));
    EXPECT_FALSE(code);
    EXPECT_TRUE(PopupAShows("Unable to connect to server. Please try again later."));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "Server Error Result is -4"));
    game->ClearFault(kHeartbeat);
    game->On(kHeartbeat, [](const json&) {
        return json{{"code", "0"}, {"newAchievement", 0}, {"unreadMsgs", 0}};
    });
    // Sent without a callback on purpose: the one left from the failed send is still registered
    // and receives this reply's 0.
    handle->SendRequest(RT::HeartBeat);
    ASSERT_TRUE(StepUntil([&] { return code.has_value(); }));
    EXPECT_EQ(*code, 0);
}

TEST_F(DispatcherFlowTest, AnUnreadableReplyGivesMinusOneWithoutPopup) {
    for (auto fault : {LoopbackServer::Fault::Undecipherable, LoopbackServer::Fault::BadLengthWord}) {
        game->On(kHeartbeat, [](const json&) {
            return json{{"code", "0"}, {"newAchievement", 1}, {"unreadMsgs", 1}};
        });
        game->SetFault(kHeartbeat, fault);
        // The -1 arrives through the callback as a reply code, so no popup appears. A transport
        // result of -1, as in the Lesson row above, shows the popup and does not reach the
        // callback.
        EXPECT_EQ(Exchange(RT::HeartBeat), -1);
        EXPECT_FALSE(engine::ui::TestDriver::IsVisible(InDialog("PopupA/Message")));
    }
}

TEST(ProtocolCodes, TheReplyCodeMapsToItsNumber) {
    engine::testing::World world;
    struct Case {
        json code;
        int number;
        // Of these rows, those whose number is not 0 warn. The code 0 is accepted both as a string
        // and as a number, without a warning.
        bool warns;
    } cases[] = {
        {"0", 0, false},           {"noUser", 1004, true},
        {"kickedOff", 1057, true}, {"sendEmailError", 1063, true},
        {"noSuchKey", -1, true},   {0, 0, false},
    };
    for (const auto& c : cases) {
        // Otherwise a warning from an earlier row would satisfy or break the check of this one.
        engine::Log::ClearCaptured();
        EXPECT_EQ(Protocol::GetCode(json{{"code", c.code}}), c.number) << c.code;
        EXPECT_EQ(engine::Log::Contains(engine::Log::Level::Warning, "Error: Protocol GetCode"), c.warns)
            << c.code;
    }
    // An unknown code gives -1, but a reply with no code field at all throws.
    EXPECT_THROW(Protocol::GetCode(json{{"result", 1}}), ProtocolError);
    EXPECT_EQ(Protocol::GetCostType("crystal"), Defined::COST_TYPE::Crystal);
    EXPECT_EQ(Protocol::GetCostType("gems"), Defined::COST_TYPE::Money);
}

TEST_F(DispatcherFlowTest, TheWireFormIsTheEncipheredJsonPostedToTheActionWithNoHeaderOfOurs) {
    game->On(kProfile, [](const json&) { return json{{"code", "noUser"}}; });
    DataCenter::Save().loginCode("code-7");
    EXPECT_EQ(Exchange(RT::Get_PlayerData), 1004);
    const auto requests = game->RequestsFor(kProfile);
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    EXPECT_EQ(r.target, "/gameapi/qel.do?action=userHandler.loadProfile");
    ASSERT_TRUE(r.decoded);
    // The whole object is compared, so a field added to the request fails here as much as a
    // missing one.
    EXPECT_EQ(r.json, (json{{"userId", ""}, {"loginCode", "code-7"}, {"registerBa", 0}}));
    const auto expected = Xxtea::Encrypt(Xxtea::Bytes(r.json.dump()), key);
    // Only the length is compared with a fresh encryption; the content is checked by decrypting
    // the body and comparing the parsed JSON, where the order of the keys does not matter.
    EXPECT_EQ(r.body.size(), expected.size());
    const auto plain = Xxtea::Decrypt(r.body, key);
    ASSERT_TRUE(plain);
    EXPECT_EQ(json::parse(std::string(plain->begin(), plain->end())), r.json);
    // These four names are the full list allowed, so a custom header added to the transport fails
    // the test.
    for (const auto& [name, value] : r.headers)
        EXPECT_TRUE(name == "Host" || name == "Accept" || name == "Content-Type" || name == "Content-Length")
            << name;
}

TEST_F(DispatcherFlowTest, OnlyTypesWithAMessageAreSent) {
    std::set<int> types;
    for (const auto& row : HttpRequestHandle::Registry()) {
        // The set drops duplicates, so two rows with the same type would lower the count checked
        // below.
        types.insert(static_cast<int>(row.type));
        EXPECT_TRUE(row.make) << row.name;
    }
    // The numbers 0 to 61 are 62 values; without the gaps at 15 and 50 that leaves the 60 expected
    // here.
    EXPECT_EQ(types.size(), 60u);
    EXPECT_FALSE(types.contains(15));
    EXPECT_FALSE(types.contains(50));
    EXPECT_TRUE(types.contains(0) && types.contains(61));

    // Every row has its message class; one taken out of the map stands for a type without.
    const HttpRequestHandle::Registration* unbuilt = &HttpRequestHandle::Registry().front();
    for (const auto& row : HttpRequestHandle::Registry())
        if (row.type == RT::Store_GetOfferList) unbuilt = &row;
    // Only this dispatcher's map changes; the registry row stays, and its name is needed for the
    // log check below.
    handle->m_requestMap.erase(unbuilt->type);
    int runs = 0;
    handle->SendRequest(unbuilt->type, [&](int) { ++runs; });
    world.Step();
    EXPECT_EQ(HttpClient::Instance().OpenTaskCount(), 0u);
    EXPECT_EQ(game->RequestCount(), 0u);
    // The callback is registered even though no message could be built, so it stays pending while
    // nothing is sent.
    EXPECT_TRUE(handle->m_requestCallBack.contains(unbuilt->type));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error,
                                      std::string(unbuilt->name) + " has no message class"));
    EXPECT_EQ(runs, 0);
}

TEST_F(DispatcherFlowTest, TaskIdsRunOnAcrossInitsAndANewDispatcherTakesOver) {
    game->On(kHeartbeat, [](const json&) {
        return json{{"code", "0"}, {"newAchievement", 1}, {"unreadMsgs", 1}};
    });
    ASSERT_EQ(Exchange(RT::HeartBeat), 0);
    HttpRequestHandle* older = handle;
    // The fixture's pointer has to move on, because the new dispatcher replaces the older one and
    // Exchange sends through this pointer.
    handle = NewDispatcher();
    EXPECT_EQ(HttpRequestHandle::s_statics.instance, handle);
    handle->Init(game->Url(), account->Url(), chat->Url(), key);
    ASSERT_EQ(Exchange(RT::HeartBeat), 0);
    EXPECT_TRUE(engine::Log::Contains("taskId:1 result:0"));
    // The second Init leaves the task counter alone: the new dispatcher's first request is task 2,
    // not task 1 again.
    EXPECT_TRUE(engine::Log::Contains("taskId:2 result:0"));
    EXPECT_EQ(engine::SceneObject::FindObjectsOfType<HttpRequestHandle>().size(), 1u);
    (void)older;
}

TEST_F(DispatcherFlowTest, ANewDispatcherAnswersTheOlderOnesOpenRequests) {
    game->On(kHeartbeat, [](const json&) {
        return json{{"code", "0"}, {"newAchievement", 3}, {"unreadMsgs", 1}};
    });
    game->SetFault(kHeartbeat, LoopbackServer::Fault::HoldReply);
    // The boot scene's dispatcher after a recovery wakes, and the boot then sets it up.
    for (bool init : {false, true}) {
        SCOPED_TRACE(init ? "woken and set up" : "woken");
        // Cleared in each round, so that the 3 checked at the end must come from this round's
        // reply.
        UIConstant::s_statics.gProbeNewAchievementCount = 0;
        std::vector<int> codes;
        // The server's count runs on over both rounds, so arrival is measured against the count
        // before the send.
        const std::size_t sent = game->RequestCount();
        handle->SendRequest(RT::HeartBeat, [&](int c) { codes.push_back(c); });
        // The request must have reached the server before the dispatcher is replaced, or the test
        // would not cover a request already under way.
        ASSERT_TRUE(qeltest::PollUntil([&] { return game->RequestCount() == sent + 1; }));

        handle = NewDispatcher();
        world.Step(0.001f);
        EXPECT_EQ(engine::SceneObject::FindObjectsOfType<HttpRequestHandle>().size(), 1u);
        if (init) handle->Init(game->Url(), account->Url(), chat->Url(), key);
        game->ReleaseHeld();
        ASSERT_TRUE(StepUntil([&] { return !codes.empty(); }));
        // A few more frames give a second, wrong run of the callback the chance to appear in the
        // list.
        world.Step(0.001f, 3);
        // The callback was registered with the older dispatcher but runs through the new one,
        // exactly once and with the reply's code.
        EXPECT_EQ(codes, std::vector<int>{0});
        EXPECT_EQ(UIConstant::s_statics.gProbeNewAchievementCount, 3);  // the reply was read, not dropped
        EXPECT_TRUE(handle->m_requestCallBack.empty());
    }
}

namespace {
// Built on the plain world fixture because DispatcherTest calls Init, which would set up the
// servers.
struct TransportTest : qeltest::UiWorldTest {};
}  // namespace

TEST_F(TransportTest, ASendBeforeTheServersAreSetUpFailsAtTheNextPoll) {
    HttpClient& client = HttpClient::Instance();
    // The client is one shared instance, so this confirms that no servers are set before the case
    // begins.
    ASSERT_TRUE(client.Servers().empty());
    // The client does not need the dispatcher to send, but the failed result has to reach one for
    // the popup to appear.
    engine::SceneObject::Create("HttpRequestHandle")->AddComponent<HttpRequestHandle>();
    const int id = client.SendRequest(HttpRequestHandle::kGameServer, 56, "userHandler.heartbeat", "{}", "");
    EXPECT_EQ(client.OpenTaskCount(), 1u);
    // One frame is enough, as the task fails with -1 without waiting for a deadline.
    world.Step();
    EXPECT_EQ(client.OpenTaskCount(), 0u);
    EXPECT_TRUE(engine::Log::Contains("taskId:" + std::to_string(id) + " result:-1"));
    EXPECT_TRUE(engine::ui::TestDriver::IsVisible(InDialog("PopupA/Message")));
}

TEST_F(DispatcherFlowTest, PlayTimeCountsOnlyInTheForegroundOfALoadedGame) {
    game->On("userHandler.login", [](const json&) { return json{{"code", "0"}}; });
    DataSave& save = DataCenter::Save();
    // Before the boot has loaded the game nothing counts.
    world.Step(5.0f);
    // A pause and resume normally stores the play time and logs in again; before the game is
    // loaded it must do neither.
    world.Pause(true);
    world.Pause(false);
    EXPECT_FLOAT_EQ(save.lastLoginTime, 0.0f);
    EXPECT_EQ(game->RequestCount(), 0u);

    DataCenter::State().gameLoaded(true);
    handle->SetLogin();
    ASSERT_TRUE(StepUntil([&] { return game->RequestCount() == 1; }));
    // The expected time is read from the clock around the step and the pause instead of being
    // assumed to be exactly 12 seconds.
    const float start = static_cast<float>(engine::Clock::RealtimeSinceStartup());
    world.Step(12.0f);
    world.Pause(true);
    const float foreground = static_cast<float>(engine::Clock::RealtimeSinceStartup()) - start;
    EXPECT_NEAR(save.lastLoginTime, foreground, 0.01f);
    // Pausing also writes the save, so the counted time is on disk while the game is in the
    // background.
    EXPECT_TRUE(std::filesystem::exists(world.DataFolder() / std::string(DataSave::kSaveFileName)));
    world.Step(100.0f);  // in the background: not counted
    world.Pause(false);
    // Resuming puts the stored time into a new login request and then starts again from zero.
    EXPECT_FLOAT_EQ(save.lastLoginTime, 0.0f);
    ASSERT_TRUE(StepUntil([&] { return game->RequestCount() == 2; }));
    const auto logins = game->RequestsFor("userHandler.login");
    ASSERT_EQ(logins.size(), 2u);
    // About 12 seconds, not 112: the 100 seconds spent paused are left out.
    EXPECT_NEAR(logins[1].json.at("playTime").get<float>(), foreground, 0.01f);
    EXPECT_EQ(logins[1].json.at("device"), "android");
}

TEST_F(DispatcherFlowTest, TheLogNeverShowsTheLoginCodeOrThePassword) {
    qeltest::MakeAccountService()->accountData->password("Hunter2Secret");
    game->On(kProfile, [](const json&) { return json{{"code", "noUser"}}; });
    game->On("userHandler.createUser", [](const json&) {
        return json{{"code", "0"}, {"loginCode", "LC-98765"}};
    });
    game->On("userHandler.login", [](const json&) { return json{{"code", "0"}}; });
    EXPECT_EQ(Exchange(RT::CreateUser), 0);
    // Confirms that the code from the reply was really stored, so the requests that follow have it
    // to send and the log check means something.
    EXPECT_EQ(DataCenter::Save().loginCode(), "LC-98765");
    EXPECT_EQ(Exchange(RT::Get_PlayerData), 1004);
    handle->SetLogin();
    ASSERT_TRUE(StepUntil([&] { return HttpClient::Instance().OpenTaskCount() == 0; }));
    for (const auto& line : engine::Log::Captured()) {
        EXPECT_EQ(line.text.find("LC-98765"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("Hunter2Secret"), std::string::npos) << line.text;
    }
}

TEST_F(DispatcherFlowTest, ASendFromACallbackGoesOutWithTheNextFrame) {
    game->On(kHeartbeat, [](const json&) {
        return json{{"code", "0"}, {"newAchievement", 1}, {"unreadMsgs", 1}};
    });
    int runs = 0;
    std::size_t seenInCallback = 0;
    // The function captures itself by reference to pass itself on, so it must stay alive until the
    // second reply has run it.
    std::function<void(int)> again = [&](int) {
        if (++runs == 1) handle->SendRequest(RT::HeartBeat, again);
        seenInCallback = HttpClient::Instance().OpenTaskCount();
    };
    handle->SendRequest(RT::HeartBeat, again);
    ASSERT_TRUE(StepUntil([&] { return runs == 1; }));
    // Only the new send is counted: the task whose reply is being handled is already closed when
    // its callback runs.
    EXPECT_EQ(seenInCallback, 1u);
    EXPECT_EQ(game->RequestCount(), 1u);  // not posted within the poll that ran the callback
    // If finishing the first run also removed this entry, the second reply would find no callback
    // and runs would stay at 1.
    EXPECT_TRUE(handle->m_requestCallBack.contains(RT::HeartBeat));  // the new callback stays pending
    ASSERT_TRUE(StepUntil([&] { return runs == 2; }));
    EXPECT_EQ(game->RequestCount(), 2u);
    EXPECT_FALSE(handle->m_requestCallBack.contains(RT::HeartBeat));
}

TEST_F(DispatcherFlowTest, AFailingCallbackIsLoggedAndStaysPending) {
    game->On(kHeartbeat, [](const json&) {
        return json{{"code", "0"}, {"newAchievement", 1}, {"unreadMsgs", 1}};
    });
    handle->SendRequest(RT::HeartBeat, [](int) { throw std::runtime_error("screen gone"); });
    // The exception does not leave the poll, and the task is closed although its callback failed.
    ASSERT_TRUE(StepUntil([&] { return HttpClient::Instance().OpenTaskCount() == 0; }));
    EXPECT_TRUE(engine::Log::Contains(engine::Log::Level::Error, "screen gone"));
    EXPECT_TRUE(handle->m_requestCallBack.contains(RT::HeartBeat));
    // The dispatcher goes on working.
    EXPECT_EQ(Exchange(RT::HeartBeat), 0);
}

namespace {
struct PlainDispatcherTest : qeltest::DispatcherTest {
    void BeforeBoot() override {
        DispatcherTest::BeforeBoot();
        // Must follow the base call, which fills the key from the configuration; the servers and
        // the dispatcher then both get the cleared key.
        key.clear();
    }
};
}  // namespace

TEST_F(PlainDispatcherTest, WithoutATransportKeyBodiesGoPlain) {
    game->On(kProfile, [](const json&) { return json{{"code", "noUser"}}; });
    EXPECT_EQ(Exchange(RT::Get_PlayerData), 1004);
    const auto r = game->RequestsFor(kProfile).at(0);
    // The raw body is parsed directly, without the decryption step that the enciphered form needs.
    EXPECT_EQ(json::parse(std::string(r.body.begin(), r.body.end())), r.json);
}

namespace {
struct PlayerLogTest : qeltest::PlayerDispatcherTest {};
}  // namespace

TEST_F(PlayerLogTest, NoRequestOrReplyOfAnyTypeReachesTheLog) {
    engine::Log::ClearCaptured();
    // Each marker is planted in a different piece of state that requests may carry, so a hit in
    // the log shows which one got out.
    DataCenter::Save().loginCode("LC-SECRET-7");
    DataCenter::State().needSendMsgContent("CHAT-SECRET");
    Player().Edit([](auto& s) { s.mails[0].content = "MAIL-SECRET"; });
    for (const auto& row : HttpRequestHandle::Registry()) {
        SCOPED_TRACE(row.name);
        handle->SendRequest(row.type);
        // Each type is finished before the next is sent, so a failure is traced to the row named
        // by the scope.
        ASSERT_TRUE(StepUntil([&] { return HttpClient::Instance().OpenTaskCount() == 0; }));
        // Unreadable replies, whose errors must not quote them either.
        if (Protocol* message = handle->GetProtocol(row.type)) {
            // Text that is not JSON makes the parsing itself fail.
            message->GetResponse("BODY-SECRET {");
            // Valid JSON with code 0 but strings in the money and users fields, so a message class
            // that reads them as other types fails later, while applying the reply.
            message->GetResponse(
                json{{"code", "0"}, {"money", "BODY-SECRET"}, {"users", "BODY-SECRET"}}.dump());
        }
    }
    EXPECT_TRUE(engine::Log::Contains("requestType:Mail_Get"));  // the lines were captured
    for (const auto& line : engine::Log::Captured())
        for (const char* secret : {"LC-SECRET-7", "CHAT-SECRET", "MAIL-SECRET", "BODY-SECRET"})
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}
