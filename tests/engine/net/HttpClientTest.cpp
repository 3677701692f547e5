// engine::net::HttpClient against the loopback servers: round trips through the poll loop, requests
// open side by side, error texts, cancel and release, and what goes on the wire.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "data/Xxtea.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/World.h"
#include "fixtures/NetHelpers.h"
#include "loopback/LoopbackServer.h"

namespace {

using engine::net::HttpClient;
using engine::net::RequestId;
using qeltest::LoopbackServer;
using Fault = LoopbackServer::Fault;
using Role = LoopbackServer::Role;

using qeltest::Open;
using qeltest::Seal;

constexpr const char* kKey = qeltest::kTestKey;

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { HttpClient::Reset(); }
    void TearDown() override { HttpClient::Reset(); }
    HttpClient& Client() { return HttpClient::Instance(); }
};

TEST_F(HttpClientTest, PostRoundTripThroughThePollLoop) {
    LoopbackServer server(Role::GameServer, kKey);
    server.On("userHandler.loadProfile", [](const nlohmann::json& request) {
        return nlohmann::json{{"code", "0"}, {"userName", "pilot-" + request.value("userId", std::string())}};
    });

    RequestId id = Client().Post(server.ActionUrl("userHandler.loadProfile"), Seal({{"userId", "u7"}}, kKey));
    EXPECT_FALSE(Client().IsDone(id));
    ASSERT_TRUE(qeltest::PollUntilDone({id}));

    EXPECT_EQ(Client().Error(id), "");
    EXPECT_EQ(Client().Status(id), 200);
    EXPECT_EQ(Open(Client().Body(id), kKey), (nlohmann::json{{"code", "0"}, {"userName", "pilot-u7"}}));
    const auto seen = server.RequestsFor("userHandler.loadProfile");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].json, (nlohmann::json{{"userId", "u7"}}));
}

TEST_F(HttpClientTest, RequestsToOneServerReuseTheirConnectionWhileTheServerKeepsIt) {
    struct Case {
        const char* label;
        int keepAlive;
        bool reused;
    };
    for (const Case& c : {Case{"kept open", 100, true}, Case{"closed after each", 1, false}}) {
        SCOPED_TRACE(c.label);
        LoopbackServer server(Role::GameServer, kKey);
        server.KeepAlive(c.keepAlive);
        server.On("userHandler.heartbeat", [](const nlohmann::json&) {
            return nlohmann::json{{"code", "0"}};
        });
        for (int i = 0; i < 3; ++i) {
            RequestId id = Client().Post(server.ActionUrl("userHandler.heartbeat"), Seal({{"n", i}}, kKey));
            ASSERT_TRUE(qeltest::PollUntilDone({id}));
            EXPECT_EQ(Client().Error(id), "");
            EXPECT_EQ(Open(Client().Body(id), kKey), (nlohmann::json{{"code", "0"}}));
            Client().Release(id);
        }
        const auto seen = server.RequestsFor("userHandler.heartbeat");
        ASSERT_EQ(seen.size(), 3u);
        std::set<int> ports;
        for (const auto& r : seen) ports.insert(r.clientPort);
        EXPECT_EQ(ports.size(), c.reused ? 1u : 3u);
        HttpClient::Reset();  // closes the kept connection before the server stops
    }
}

TEST_F(HttpClientTest, GetRoundTripIgnoresTheQuery) {
    LoopbackServer host(Role::ResourceHost);
    host.SetFile("/static/notes.txt", "line one\nline two");

    RequestId id = Client().Get(host.Url() + "/static/notes.txt?time=4711");
    ASSERT_TRUE(qeltest::PollUntilDone({id}));

    EXPECT_EQ(Client().Error(id), "");
    EXPECT_EQ(Text(Client().Body(id)), "line one\nline two");
    ASSERT_EQ(host.Requests().size(), 1u);
    EXPECT_EQ(host.Requests()[0].target, "/static/notes.txt?time=4711");
}

// Transfer handles are kept from one request to the next: a GET after a POST sends no body and no
// header of the POST's, and a POST after a GET sends its own body.
TEST_F(HttpClientTest, AKeptHandleCarriesNothingOfItsLastRequest) {
    LoopbackServer server(Role::GameServer);
    LoopbackServer host(Role::ResourceHost);
    host.SetFile("/static/notes.txt", "notes");
    const std::vector<std::uint8_t> body{'a', 'b', 'c'};
    for (int i = 0; i < 2; ++i) {
        RequestId post = Client().Post(server.ActionUrl("test.raw"), body);
        ASSERT_TRUE(qeltest::PollUntilDone({post}));
        Client().Release(post);
        RequestId get = Client().Get(host.Url() + "/static/notes.txt");
        ASSERT_TRUE(qeltest::PollUntilDone({get}));
        EXPECT_EQ(Client().Error(get), "");
        EXPECT_EQ(Text(Client().Body(get)), "notes");
        Client().Release(get);
    }
    const auto posts = server.Requests();
    ASSERT_EQ(posts.size(), 2u);
    for (const auto& r : posts) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.body, body);
        EXPECT_FALSE(r.HasHeader("Expect"));
    }
    const auto gets = host.Requests();
    ASSERT_EQ(gets.size(), 2u);
    for (const auto& r : gets) {
        EXPECT_EQ(r.method, "GET");
        EXPECT_FALSE(r.HasHeader("Content-Length"));
        EXPECT_FALSE(r.HasHeader("Content-Type"));
    }
}

TEST_F(HttpClientTest, RedirectIsNotFollowed) {
    LoopbackServer host(Role::ResourceHost);
    host.SetFile("/static/new.txt", "moved here");
    host.SetFault("/static/old.txt", Fault::Redirect, host.Url() + "/static/new.txt");

    RequestId id = Client().Get(host.Url() + "/static/old.txt");
    ASSERT_TRUE(qeltest::PollUntilDone({id}));

    EXPECT_EQ(Client().Error(id), "HTTP 302");
    EXPECT_EQ(Client().Status(id), 302);
    ASSERT_EQ(host.RequestCount(), 1u);
    EXPECT_EQ(host.Requests()[0].target, "/static/old.txt");
}

TEST_F(HttpClientTest, PostCarriesTheBytesAsGivenAndNoHeaderOfOurs) {
    LoopbackServer server(Role::GameServer);
    // The body cap guards the development server; this test measures the client alone.
    LoopbackServer::Limits limits = server.GetLimits();
    limits.maxBodyBytes = std::size_t{4} << 20;
    server.SetLimits(limits);
    // Empty, small, and past the size at which curl would announce "Expect: 100-continue".
    for (std::size_t size : {std::size_t{0}, std::size_t{17}, std::size_t{2} << 20}) {
        std::vector<std::uint8_t> body(size);
        for (std::size_t i = 0; i < size; ++i) body[i] = static_cast<std::uint8_t>(i * 131 + 7);
        const std::size_t before = server.Requests().size();

        RequestId id = Client().Post(server.ActionUrl("test.raw"), body);
        ASSERT_TRUE(qeltest::PollUntilDone({id})) << size;

        const auto seen = server.Requests();
        ASSERT_EQ(seen.size(), before + 1) << size;
        const auto& request = seen.back();
        EXPECT_EQ(request.body, body) << size;
        EXPECT_FALSE(request.HasHeader("Expect")) << size;
        EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded") << size;
        EXPECT_EQ(request.Header("Content-Length"), std::to_string(size)) << size;
        for (const auto& [name, value] : request.headers)
            EXPECT_TRUE(name == "Host" || name == "Accept" || name == "Content-Type" ||
                        name == "Content-Length")
                << name << ": " << value;
        Client().Release(id);
    }
}

TEST_F(HttpClientTest, ManyOpenRequestsCompleteInAnyOrder) {
    LoopbackServer server(Role::GameServer, kKey);
    auto echo = [](const nlohmann::json& request) {
        return nlohmann::json{{"code", "0"}, {"n", request["n"]}};
    };
    server.On("test.echo", echo);
    server.On("test.slow", echo);
    server.SetFault("test.slow", Fault::HoldReply);

    RequestId slow = Client().Post(server.ActionUrl("test.slow"), Seal({{"n", 100}}, kKey));
    std::vector<RequestId> fast;
    for (int n = 0; n < 8; ++n)
        fast.push_back(Client().Post(server.ActionUrl("test.echo"), Seal({{"n", n}}, kKey)));
    ASSERT_EQ(std::set<RequestId>(fast.begin(), fast.end()).size(), fast.size());

    ASSERT_TRUE(qeltest::PollUntil([&] {
        return std::all_of(fast.begin(), fast.end(), [&](RequestId id) { return Client().IsDone(id); });
    }));
    EXPECT_FALSE(Client().IsDone(slow));
    for (int n = 0; n < 8; ++n) EXPECT_EQ(Open(Client().Body(fast[n]), kKey).value_or(nullptr)["n"], n);

    // On a busy machine the slow request may reach the server after the others' replies; a release before
    // it arrives would not let it go.
    ASSERT_TRUE(qeltest::PollUntil([&] { return server.RequestsFor("test.slow").size() == 1; }));
    server.ReleaseHeld();
    ASSERT_TRUE(qeltest::PollUntilDone({slow}));
    EXPECT_EQ(Open(Client().Body(slow), kKey).value_or(nullptr)["n"], 100);
}

// The connections of a burst all stay open for the next one, also when its replies come in one by one
// (the last reply once the others' transfers are gone).
TEST_F(HttpClientTest, ABurstOfRequestsKeepsEveryConnectionForTheNext) {
    LoopbackServer server(Role::GameServer, kKey);
    server.KeepAlive(100);
    auto reply = [](const nlohmann::json&) { return nlohmann::json{{"code", "0"}}; };
    server.On("test.echo", reply);
    server.On("test.slow", reply);
    server.SetFault("test.slow", Fault::HoldReply);
    constexpr int kBurst = 8;
    for (int round = 0; round < 2; ++round) {
        std::vector<RequestId> ids;
        for (int n = 0; n < kBurst; ++n) {
            const char* action = round == 0 && n == 0 ? "test.slow" : "test.echo";
            ids.push_back(Client().Post(server.ActionUrl(action), Seal({{"n", n}}, kKey)));
        }
        ASSERT_TRUE(qeltest::PollUntil([&] {
            return std::all_of(ids.begin() + 1, ids.end(), [&](RequestId id) { return Client().IsDone(id); });
        }));
        for (std::size_t i = 1; i < ids.size(); ++i) {
            EXPECT_EQ(Client().Error(ids[i]), "");
            Client().Release(ids[i]);
        }
        ASSERT_TRUE(qeltest::PollUntil([&] { return !server.RequestsFor("test.slow").empty(); }));
        server.ReleaseHeld();
        ASSERT_TRUE(qeltest::PollUntilDone({ids[0]}));
        EXPECT_EQ(Client().Error(ids[0]), "");
        Client().Release(ids[0]);
    }
    std::set<int> ports;
    for (const auto& r : server.Requests()) ports.insert(r.clientPort);
    EXPECT_EQ(ports.size(), static_cast<std::size_t>(kBurst));
    HttpClient::Reset();  // closes the kept connections before the server stops
}

TEST_F(HttpClientTest, FailuresAreErrorTexts) {
    LoopbackServer server(Role::GameServer);
    server.SetFault("test.broken", Fault::Http500);
    qeltest::RefusingPort refusing;
    const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/gameapi/qel.do";

    struct Case {
        std::string url;
        std::string error;  // exact text, or empty when any non-empty text will do
        long status;
    };
    const Case cases[] = {
        {server.ActionUrl("test.broken"), "HTTP 500", 500},
        {server.ActionUrl("test.nobody"), "HTTP 404", 404},
        {refusedUrl, "", 0},
        {"ftp://127.0.0.1:" + std::to_string(refusing.Port()) + "/file", "", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        RequestId id = Client().Post(c.url, {'{', '}'});
        ASSERT_TRUE(qeltest::PollUntilDone({id})) << c.url;
        if (c.error.empty())
            EXPECT_NE(Client().Error(id), "") << c.url;
        else
            EXPECT_EQ(Client().Error(id), c.error) << c.url;
        EXPECT_EQ(Client().Status(id), c.status) << c.url;
    }
}

TEST_F(HttpClientTest, ReplyBeyondTheLimitIsAnError) {
    LoopbackServer host(Role::ResourceHost);
    host.SetFile("/big.bin", std::string(HttpClient::kMaxReplyBytes + 1, 'x'));

    RequestId id = Client().Get(host.Url() + "/big.bin");
    ASSERT_TRUE(qeltest::PollUntilDone({id}));

    EXPECT_NE(Client().Error(id).find("reply larger than"), std::string::npos) << Client().Error(id);
    EXPECT_LE(Client().Body(id).size(), HttpClient::kMaxReplyBytes);
}

namespace {

// Waits in a routine, as game code does, until the request reads done.
class RequestWaiter : public engine::Component {
    ENGINE_COMPONENT(RequestWaiter)
public:
    bool m_finished = false;
    engine::Routine WaitFor(RequestId id) {
        co_await engine::WaitUntil{[id] { return HttpClient::Instance().IsDone(id); }};
        m_finished = true;
    }
};

}  // namespace

TEST_F(HttpClientTest, CancelledReleasedAndUnknownIdsReadDoneWithAnError) {
    engine::testing::World world;
    LoopbackServer server(Role::GameServer);
    server.On("test.echo", [](const nlohmann::json&) { return nlohmann::json{{"code", "0"}}; });
    server.SetFault("test.held", Fault::HoldReply);

    RequestId held = Client().Post(server.ActionUrl("test.held"), Seal({}, ""));
    auto* waiter = engine::SceneObject::Create("Waiter")->AddComponent<RequestWaiter>();
    waiter->StartRoutine(waiter->WaitFor(held));
    ASSERT_TRUE(qeltest::PollUntil([&] { return server.RequestCount() >= 1; }));
    Client().Poll();
    Client().Cancel(held);
    server.ReleaseHeld();
    // The routine that waited on the cancelled request ends instead of waiting for ever.
    world.Step();
    EXPECT_TRUE(waiter->m_finished);

    // A later request that completes shows that the client went on polling meanwhile; its reply, once
    // taken, outlives the release.
    RequestId later = Client().Post(server.ActionUrl("test.echo"), Seal({}, ""));
    ASSERT_TRUE(qeltest::PollUntilDone({later}));
    const std::vector<std::uint8_t> reply = Client().Body(later);
    Client().Release(later);
    EXPECT_EQ(Open(reply, ""), (nlohmann::json{{"code", "0"}}));

    Client().Cancel(held);            // twice, and
    Client().Cancel(RequestId{999});  // an id never issued: nothing happens
    for (RequestId id : {held, later, RequestId{999}}) {
        EXPECT_TRUE(Client().IsDone(id)) << id;
        EXPECT_EQ(Client().Error(id), "unknown request") << id;
        EXPECT_EQ(Client().Status(id), 0) << id;
        EXPECT_TRUE(Client().Body(id).empty()) << id;
    }
}

TEST_F(HttpClientTest, NoLimitOfItsOwnOnAWaitingReply) {
    LoopbackServer server(Role::GameServer);
    server.SetFault("test.held", Fault::HoldReply);
    engine::Clock::Reset();

    // The caller's deadline passes on its own clock while the reply is held; the request stays open.
    RequestId id = Client().Post(server.ActionUrl("test.held"), Seal({}, ""));
    ASSERT_TRUE(qeltest::PollUntil([&] { return server.RequestCount() >= 1; }));
    const double deadline = engine::Clock::RealtimeSinceStartup() + 20.0;
    for (int frame = 0; frame < 50 && engine::Clock::RealtimeSinceStartup() <= deadline; ++frame) {
        engine::Clock::Advance(0.5);
        Client().Poll();
        EXPECT_FALSE(Client().IsDone(id));
    }
    EXPECT_GT(engine::Clock::RealtimeSinceStartup(), deadline);
    Client().Release(id);  // an open request is not released...
    Client().Poll();
    EXPECT_EQ(Client().Error(id), "");  // ...it is still known, and open
    Client().Cancel(id);
    EXPECT_EQ(Client().Error(id), "unknown request");
}

// Only requests still under way count as open, and each one's end is reported once with its address: the
// error of a failed one, nothing for an answered one, no report at all for a cancelled one.
TEST_F(HttpClientTest, OpenRequestsAreCountedAndEachEndIsReportedOnce) {
    LoopbackServer server(Role::GameServer, kKey);
    server.On("test.echo", [](const nlohmann::json&) { return nlohmann::json{{"code", "0"}}; });
    server.On("test.held", [](const nlohmann::json&) { return nlohmann::json{{"code", "0"}}; });
    server.SetFault("test.held", Fault::HoldReply);
    qeltest::RefusingPort refusing;
    std::vector<std::pair<std::string, std::string>> ends;
    Client().SetEndHandler(
        [&](const std::string& url, const std::string& error) { ends.emplace_back(url, error); });

    const std::string refusedUrl = "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/v.txt";
    RequestId answered = Client().Post(server.ActionUrl("test.echo"), Seal({{"n", 1}}, kKey));
    RequestId refused = Client().Get(refusedUrl);
    RequestId cancelled = Client().Post(server.ActionUrl("test.held"), Seal({{"n", 2}}, kKey));
    EXPECT_EQ(Client().OpenCount(), 3u);
    ASSERT_TRUE(qeltest::PollUntilDone({answered, refused}));
    EXPECT_EQ(Client().OpenCount(), 1u) << "done requests count no more, released or not";
    Client().Cancel(cancelled);
    EXPECT_EQ(Client().OpenCount(), 0u);
    Client().Cancel(cancelled);  // an unknown id changes nothing
    Client().Release(answered);
    EXPECT_EQ(Client().OpenCount(), 0u);
    server.ReleaseHeld();
    for (int i = 0; i < 5; ++i) Client().Poll();

    ASSERT_EQ(ends.size(), 2u);
    std::sort(ends.begin(), ends.end(), [&](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(ends[0].first, server.ActionUrl("test.echo"));
    EXPECT_EQ(ends[0].second, "");
    EXPECT_EQ(ends[1].first, refusedUrl);
    EXPECT_EQ(ends[1].second, Client().Error(refused));
    EXPECT_NE(ends[1].second, "");
}

// A loop that runs game time ahead of the clock waits here: the wait ends when a reply comes, without a
// Poll of its own, and not before its time while none does.
TEST_F(HttpClientTest, WaitForEndReturnsOnTheReplyAndOtherwiseWaitsItsTime) {
    LoopbackServer server(Role::GameServer, kKey);
    server.On("test.held", [](const nlohmann::json&) { return nlohmann::json{{"code", "0"}}; });
    server.SetFault("test.held", Fault::HoldReply);
    EXPECT_FALSE(Client().WaitForEnd(10)) << "nothing is open";

    RequestId id = Client().Post(server.ActionUrl("test.held"), Seal({{"n", 1}}, kKey));
    using Wall = std::chrono::steady_clock;
    for (int i = 0; i < 3; ++i) {
        const auto start = Wall::now();
        EXPECT_FALSE(Client().WaitForEnd(40));
        EXPECT_GE(Wall::now() - start, std::chrono::milliseconds(40)) << "a wait ended early, round " << i;
        EXPECT_FALSE(Client().IsDone(id));
    }
    ASSERT_TRUE(qeltest::PollUntil([&] { return server.RequestCount() == 1; }));
    server.ReleaseHeld();
    bool ended = false;
    for (int i = 0; i < 100 && !ended; ++i) ended = Client().WaitForEnd(100);
    ASSERT_TRUE(ended);
    EXPECT_TRUE(Client().IsDone(id));
    EXPECT_EQ(Client().Error(id), "");
    EXPECT_EQ(Open(Client().Body(id), kKey), (nlohmann::json{{"code", "0"}}));
    EXPECT_EQ(Client().OpenCount(), 0u);
}

}  // namespace
