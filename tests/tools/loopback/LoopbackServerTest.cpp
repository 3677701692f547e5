// The loopback servers as a client sees them: the transport encoding both ways, the version file and
// the advert configuration, and every fault switch decoded with HttpClient and Xxtea.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TableReader.h"
#include "data/Xxtea.h"
#include "engine/core/Base64.h"
#include "engine/net/HttpClient.h"
#include "fixtures/NetHelpers.h"
#include "loopback/LoopbackServer.h"

namespace {

using engine::net::HttpClient;
using engine::net::RequestId;
using qeltest::LoopbackServer;
using Fault = LoopbackServer::Fault;
using Role = LoopbackServer::Role;
using Bytes = std::vector<std::uint8_t>;

using qeltest::Open;
using qeltest::Seal;

constexpr const char* kKey = qeltest::kTestKey;
constexpr const char* kVersionKey = "VersionKey16chr!";

class LoopbackServerTest : public ::testing::Test {
protected:
    void SetUp() override { HttpClient::Reset(); }
    void TearDown() override { HttpClient::Reset(); }
    HttpClient& Client() { return HttpClient::Instance(); }

    // One finished exchange, or a test failure.
    RequestId Exchange(RequestId id) {
        EXPECT_TRUE(qeltest::PollUntilDone({id}));
        return id;
    }
};

const nlohmann::json kProfile = {{"code", "0"}, {"level", 3}, {"data", {{"gold", 10}, {"crystal", 2}}}};

// A client's connection without curl, to see the server's bytes as they arrive.
class RawConnection {
public:
    explicit RawConnection(int port) : m_fd(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected =
            m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~RawConnection() {
        if (m_fd >= 0) ::close(m_fd);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return m_connected; }
    int Fd() const { return m_fd; }
    bool Send(std::string_view bytes) const {
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // What one read gives once bytes are there (30 s at most); empty once the server closed.
    std::string ReadOnce() const {
        pollfd entry{m_fd, POLLIN, 0};
        if (::poll(&entry, 1, 30000) != 1) return {};
        std::array<char, 65536> buffer{};
        const ssize_t n = ::recv(m_fd, buffer.data(), buffer.size(), 0);
        return n > 0 ? std::string(buffer.data(), static_cast<std::size_t>(n)) : std::string();
    }

private:
    int m_fd;
    bool m_connected = false;
};

struct RawReply {
    std::string head;  // status line and headers, without the blank line
    std::string body;
};

// Takes one whole reply (head and Content-Length body) from the front of the bytes; nullopt when the
// bytes hold less.
std::optional<RawReply> TakeReply(std::string& bytes) {
    const auto end = bytes.find("\r\n\r\n");
    if (end == std::string::npos) return std::nullopt;
    RawReply reply{bytes.substr(0, end), {}};
    std::size_t length = 0;
    const auto field = reply.head.find("Content-Length: ");
    if (field != std::string::npos) length = std::stoul(reply.head.substr(field + 16));
    if (bytes.size() < end + 4 + length) return std::nullopt;
    reply.body = bytes.substr(end + 4, length);
    bytes.erase(0, end + 4 + length);
    return reply;
}

std::string GetText(std::string_view path) {
    return "GET " + std::string(path) + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

std::string PostText(std::string_view action, std::string_view body, std::string_view extraHeaders = {}) {
    return "POST " + std::string(LoopbackServer::kGamePath) + "?action=" + std::string(action) +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" +
           std::string(extraHeaders) + "\r\n" + std::string(body);
}

TEST_F(LoopbackServerTest, FaultSwitchesAsTheClientSeesThem) {
    struct Case {
        Fault fault;
        std::string argument;
        std::string error;                    // the transport's error text
        std::optional<nlohmann::json> reply;  // the decoded reply; nullopt: it does not decode
    };
    nlohmann::json noLevel = kProfile;
    noLevel.erase("level");
    nlohmann::json noGold = kProfile;
    noGold["data"].erase("gold");
    nlohmann::json refused = kProfile;
    refused["code"] = "noUser";
    const Case cases[] = {
        {Fault::None, "", "", kProfile},
        {Fault::Http500, "", "HTTP 500", std::nullopt},
        {Fault::Undecipherable, "", "", std::nullopt},
        {Fault::BadLengthWord, "", "", std::nullopt},
        {Fault::Code, "noUser", "", refused},
        {Fault::MissingMember, "level", "", noLevel},
        {Fault::MissingMember, "/data/gold", "", noGold},
    };
    for (const std::string& key : {std::string(kKey), std::string()}) {
        LoopbackServer server(Role::GameServer, key);
        server.On("userHandler.loadProfile", [](const nlohmann::json&) { return kProfile; });
        for (const auto& c : cases) {
            const std::string label = "fault " + std::to_string(static_cast<int>(c.fault)) + " " +
                                      c.argument + (key.empty() ? " plain" : " keyed");
            server.SetFault("userHandler.loadProfile", c.fault, c.argument);
            RequestId id = Exchange(
                Client().Post(server.ActionUrl("userHandler.loadProfile"), Seal({{"userId", "u1"}}, key)));
            EXPECT_EQ(Client().Error(id), c.error) << label;
            if (c.error.empty()) {
                EXPECT_EQ(Open(Client().Body(id), key), c.reply) << label;
            }
            if (c.fault == Fault::BadLengthWord) {
                EXPECT_EQ(Client().Body(id).size() % 4, 0u) << label;
            }
            Client().Release(id);
        }
        // Every request reached the server and was read, whatever happened to its reply.
        const auto seen = server.RequestsFor("userHandler.loadProfile");
        ASSERT_EQ(seen.size(), std::size(cases));
        for (const auto& r : seen) EXPECT_EQ(r.json, (nlohmann::json{{"userId", "u1"}}));
    }
}

TEST_F(LoopbackServerTest, HeldReplyWaitsForTheRelease) {
    LoopbackServer server(Role::GameServer, kKey);
    server.On("userHandler.getServerTime", [](const nlohmann::json&) {
        return nlohmann::json{{"code", "0"}};
    });
    server.SetFault("userHandler.getServerTime", Fault::HoldReply);

    RequestId first = Client().Post(server.ActionUrl("userHandler.getServerTime"), Seal({}, kKey));
    ASSERT_TRUE(qeltest::PollUntil([&] { return server.RequestCount() >= 1; }));
    for (int frame = 0; frame < 20; ++frame) Client().Poll();
    EXPECT_FALSE(Client().IsDone(first));

    server.ReleaseHeld();
    Exchange(first);
    EXPECT_EQ(Open(Client().Body(first), kKey), (nlohmann::json{{"code", "0"}}));

    // The switch stays on for the next request until it is cleared.
    RequestId second = Client().Post(server.ActionUrl("userHandler.getServerTime"), Seal({}, kKey));
    ASSERT_TRUE(qeltest::PollUntil([&] { return server.RequestCount() >= 2; }));
    Client().Poll();
    EXPECT_FALSE(Client().IsDone(second));
    server.ClearFault("userHandler.getServerTime");
    server.ReleaseHeld();
    Exchange(second);
    EXPECT_EQ(Client().Error(second), "");
}

// A reply's head and body come in one read, also on a kept connection's later requests, so that a
// client neither reads twice nor acknowledges the head alone.
TEST_F(LoopbackServerTest, EveryReplyArrivesInOneRead) {
    LoopbackServer game(Role::GameServer);
    game.On("test.echo", [](const nlohmann::json& request) { return request; });
    LoopbackServer host(Role::ResourceHost);
    host.SetFile("/static/a.txt", "file text");
    struct Case {
        const char* label;
        LoopbackServer& server;
        std::string request;
        std::string status;
        std::string body;
    };
    const Case cases[] = {
        {"handler's reply", game, PostText("test.echo", R"({"n":1})"), "HTTP/1.1 200", R"({"n":1})"},
        {"no handler", game, PostText("test.none", R"({"n":1})"), "HTTP/1.1 404", ""},
        {"file", host, GetText("/static/a.txt?time=1"), "HTTP/1.1 200", "file text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.server.KeepAlive(3);
        RawConnection connection(c.server.Port());
        ASSERT_TRUE(connection.Connected());
        for (int round = 0; round < 3; ++round) {
            ASSERT_TRUE(connection.Send(c.request));
            std::string bytes = connection.ReadOnce();
            const auto reply = TakeReply(bytes);
            ASSERT_TRUE(reply.has_value()) << "round " << round << ": " << bytes;
            EXPECT_EQ(reply->head.substr(0, c.status.size()), c.status);
            EXPECT_EQ(reply->body, c.body);
            EXPECT_EQ(bytes, "");
            // The last request the connection may carry is told so.
            EXPECT_EQ(reply->head.find("Connection: close") != std::string::npos, round == 2);
        }
        EXPECT_EQ(connection.ReadOnce(), "");  // closed after its last request
    }
}

// Requests sent back to back in one write are each answered, in order, up to the connection's count.
TEST_F(LoopbackServerTest, RequestsSentTogetherAreAnsweredInOrder) {
    struct Case {
        int keepAlive;
        std::vector<std::string> bodies;  // the replies before the connection closes or goes idle
        bool closed;
    };
    const Case cases[] = {
        {5, {"A", "B", "A"}, false},
        {2, {"A", "B"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("keep-alive " + std::to_string(c.keepAlive));
        LoopbackServer host(Role::ResourceHost);
        host.SetFile("/a", "A");
        host.SetFile("/b", "B");
        host.KeepAlive(c.keepAlive);
        RawConnection connection(host.Port());
        ASSERT_TRUE(connection.Connected());
        ASSERT_TRUE(connection.Send(GetText("/a") + GetText("/b") + GetText("/a")));
        std::string bytes;
        std::vector<std::string> bodies;
        while (bodies.size() < c.bodies.size()) {
            const std::string more = connection.ReadOnce();
            if (more.empty()) break;
            bytes += more;
            while (auto reply = TakeReply(bytes)) bodies.push_back(reply->body);
        }
        EXPECT_EQ(bodies, c.bodies);
        EXPECT_EQ(bytes, "");
        if (c.closed) {
            EXPECT_EQ(connection.ReadOnce(), "");
        }
        EXPECT_EQ(host.RequestCount(), c.bodies.size());
    }
}

// A client that announces its body waits for the interim answer before it sends the body.
TEST_F(LoopbackServerTest, AnAnnouncedBodyGetsItsInterimAnswerFirst) {
    LoopbackServer server(Role::GameServer);
    server.On("test.echo", [](const nlohmann::json& request) { return request; });
    RawConnection connection(server.Port());
    ASSERT_TRUE(connection.Connected());
    const std::string body = R"({"n":2})";
    std::string request = PostText("test.echo", body, "Expect: 100-continue\r\n");
    request.resize(request.size() - body.size());
    ASSERT_TRUE(connection.Send(request));
    EXPECT_EQ(connection.ReadOnce(), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(connection.Send(body));
    std::string bytes = connection.ReadOnce();
    const auto reply = TakeReply(bytes);
    ASSERT_TRUE(reply.has_value()) << bytes;
    EXPECT_EQ(reply->body, body);
}

// Bodies far larger than one read or one send of the server's go through whole, both ways.
TEST_F(LoopbackServerTest, LargeBodiesRoundTripWhole) {
    LoopbackServer server(Role::GameServer, kKey);
    server.On("test.grow", [](const nlohmann::json& request) {
        const std::string text = request.value("text", std::string());
        std::string grown;
        for (int i = 0; i < 8; ++i) grown += text;
        return nlohmann::json{{"code", "0"}, {"size", text.size()}, {"text", grown}};
    });
    std::string text(300 * 1024, 'x');
    for (std::size_t i = 0; i < text.size(); i += 97) text[i] = static_cast<char>('a' + i % 26);
    RequestId id = Exchange(Client().Post(server.ActionUrl("test.grow"), Seal({{"text", text}}, kKey)));
    ASSERT_EQ(Client().Error(id), "");
    const auto reply = Open(Client().Body(id), kKey);
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ((*reply)["size"], text.size());
    const std::string grown = (*reply)["text"];
    ASSERT_EQ(grown.size(), 8 * text.size());
    EXPECT_EQ(grown.substr(7 * text.size()), text);
}

TEST_F(LoopbackServerTest, RolesServeTheirOwnPaths) {
    struct Case {
        Role role;
        std::string path;
    };
    const Case cases[] = {
        {Role::GameServer, "/gameapi/qel.do"},
        {Role::ChatServer, "/gameapi/qel.do"},
        {Role::AccountServer, "/gameapi/ba.do"},
    };
    for (const auto& c : cases) {
        LoopbackServer server(c.role, kKey);
        server.On("baHandler.deviceLogin", [](const nlohmann::json&) {
            return nlohmann::json{{"code", "0"}};
        });
        EXPECT_EQ(server.Url(), "http://" + server.HostAndPort() + c.path);

        RequestId right = Client().Post(server.ActionUrl("baHandler.deviceLogin"), Seal({}, kKey));
        const std::string otherPath = c.path == "/gameapi/ba.do" ? "/gameapi/qel.do" : "/gameapi/ba.do";
        RequestId wrong = Client().Post(
            "http://" + server.HostAndPort() + otherPath + "?action=baHandler.deviceLogin", Seal({}, kKey));
        ASSERT_TRUE(qeltest::PollUntilDone({right, wrong}));
        EXPECT_EQ(Client().Error(right), "") << c.path;
        EXPECT_EQ(Client().Error(wrong), "HTTP 404") << c.path;
        EXPECT_EQ(server.Requests().size(), 1u) << c.path;
    }
}

TEST_F(LoopbackServerTest, UnknownActionsAndUnreadableBodies) {
    LoopbackServer server(Role::GameServer, kKey);
    server.On("userHandler.loadProfile", [](const nlohmann::json&) { return kProfile; });

    RequestId unknown = Exchange(Client().Post(server.ActionUrl("userHandler.nothing"), Seal({}, kKey)));
    EXPECT_EQ(Client().Error(unknown), "HTTP 404");
    server.SetUnknownActionCode("unknownAction");
    unknown = Exchange(Client().Post(server.ActionUrl("userHandler.nothing"), Seal({}, kKey)));
    EXPECT_EQ(Open(Client().Body(unknown), kKey), (nlohmann::json{{"code", "unknownAction"}}));

    // A body that is not enciphered under the server's key is recorded as sent and refused.
    const Bytes garbage = {'{', '"', 'a', '"', ':', '1', '}'};
    RequestId unreadable = Exchange(Client().Post(server.ActionUrl("userHandler.loadProfile"), garbage));
    EXPECT_EQ(Client().Error(unreadable), "HTTP 400");
    const auto seen = server.RequestsFor("userHandler.loadProfile");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].decoded);
    EXPECT_EQ(seen[0].body, garbage);
}

TEST_F(LoopbackServerTest, VersionFileIsBase64OfTheEncipheredXml) {
    const std::string xml = R"(<Root><AppVersion Value="1.11"/><OtherInformation>)"
                            R"(<NoticeInfo Content="Welcome, pilots"/></OtherInformation></Root>)";
    struct Case {
        Fault fault;
        bool deciphers;
    };
    const Case cases[] = {{Fault::None, true}, {Fault::Undecipherable, false}, {Fault::BadLengthWord, false}};

    LoopbackServer host(Role::ResourceHost);
    host.SetVersionFile(xml, kVersionKey);
    for (const auto& c : cases) {
        host.SetFault(std::string(LoopbackServer::kVersionPath), c.fault);
        RequestId id = Exchange(Client().Get(host.VersionUrl() + "123456"));
        ASSERT_EQ(Client().Error(id), "");
        const std::vector<std::uint8_t> body = Client().Body(id);
        const std::string text(body.begin(), body.end());
        const auto block = engine::Base64Decode(text);
        ASSERT_TRUE(block.has_value()) << text;
        const auto plain = VornQel::Xxtea::Decrypt(*block, kVersionKey);
        EXPECT_EQ(plain.has_value(), c.deciphers);
        if (plain) {
            EXPECT_EQ(std::string(plain->begin(), plain->end()), xml);
        }
    }
    EXPECT_EQ(host.VersionUrl(), host.Url() + "/static/zorq/DravikEncrypt.txt?time=");
    for (const auto& r : host.Requests()) EXPECT_EQ(r.target, "/static/zorq/DravikEncrypt.txt?time=123456");
}

TEST_F(LoopbackServerTest, AdvertConfigurationIsPlainJson) {
    LoopbackServer host(Role::ResourceHost);
    host.SetAdvertConfig(R"({"adsType":0,"google":"store-link","admobTestDeviceIds":""})");

    RequestId id = Exchange(Client().Get(host.AdvertConfigUrl()));
    EXPECT_EQ(Open(Client().Body(id), "")->value("adsType", -1), 0);

    host.SetFault(std::string(LoopbackServer::kAdvertConfigPath), Fault::MissingMember, "adsType");
    id = Exchange(Client().Get(host.AdvertConfigUrl()));
    const auto config = Open(Client().Body(id), "");
    ASSERT_TRUE(config.has_value());
    EXPECT_FALSE(config->contains("adsType"));
    EXPECT_EQ(config->value("google", ""), "store-link");

    host.SetFault(std::string(LoopbackServer::kAdvertConfigPath), Fault::Http500);
    id = Exchange(Client().Get(host.AdvertConfigUrl()));
    EXPECT_EQ(Client().Error(id), "HTTP 500");
    RequestId missing = Exchange(Client().Get(host.Url() + "/static/none.txt"));
    EXPECT_EQ(Client().Error(missing), "HTTP 404");
}

TEST_F(LoopbackServerTest, RawBlockCipherMatchesTheGamesXxtea) {
    // BadLengthWord relies on the raw cipher being the same one that Xxtea::Decrypt undoes.
    for (const std::string& text :
         {std::string("{}"), std::string("{\"userId\":\"u1\"}"), std::string(301, 'q')}) {
        std::vector<std::uint32_t> words((text.size() + 3) / 4 + 1, 0);
        for (std::size_t i = 0; i < text.size(); ++i)
            words[i / 4] |= std::uint32_t{static_cast<unsigned char>(text[i])} << (8 * (i % 4));
        words.back() = static_cast<std::uint32_t>(text.size());
        EXPECT_EQ(qeltest::EncipherWords(words, kKey),
                  VornQel::Xxtea::Encrypt(VornQel::Xxtea::Bytes(text), kKey));
    }
}

}  // namespace

TEST(LoopbackServer, AFixedPortThatIsTakenIsAClearError) {
    LoopbackServer first(LoopbackServer::Role::ResourceHost);
    // The same port again, as a second development server would ask for it.
    try {
        LoopbackServer second(LoopbackServer::Role::ResourceHost, "", first.Port());
        FAIL() << "a second server bound a port that is taken";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(
            std::string(e.what()).find("127.0.0.1:" + std::to_string(first.Port()) + ": the port is taken"),
            std::string::npos)
            << e.what();
    }
    // A free fixed port is served.
    int freePort = 0;
    {
        LoopbackServer probe(LoopbackServer::Role::ResourceHost);
        freePort = probe.Port();
    }
    LoopbackServer fixed(LoopbackServer::Role::ResourceHost, "", freePort);
    fixed.SetFile("/hello", "hi");
    const auto id =
        engine::net::HttpClient::Instance().Get("http://127.0.0.1:" + std::to_string(freePort) + "/hello");
    ASSERT_TRUE(qeltest::PollUntilDone({id}));
    EXPECT_EQ(engine::net::HttpClient::Instance().Error(id), "");
}

// ---- What one request or one client may take ----

// Requests past the limits, refused without holding the server: each is followed by an ordinary one.
class LoopbackServerLimitsTest : public LoopbackServerTest {
protected:
    void SetUp() override {
        LoopbackServerTest::SetUp();
        server.On("test.echo", [this](const nlohmann::json& request) {
            ++handled;
            return nlohmann::json{{"code", "0"}, {"echo", request}};
        });
    }
    // An ordinary client is answered.
    void ExpectAnswered() {
        const RequestId id = Exchange(Client().Post(server.ActionUrl("test.echo"), Seal({{"n", 1}}, {})));
        EXPECT_EQ(Client().Error(id), "");
        EXPECT_EQ(Open(Client().Body(id), {}), (nlohmann::json{{"code", "0"}, {"echo", {{"n", 1}}}}));
        Client().Release(id);
    }
    // The status line of the one reply the connection gets, or empty when it is closed without one.
    static std::string StatusLine(const RawConnection& connection) {
        std::string bytes;
        for (std::string more = connection.ReadOnce(); !more.empty(); more = connection.ReadOnce()) {
            bytes += more;
            if (bytes.find("\r\n\r\n") != std::string::npos) break;
        }
        return bytes.substr(0, bytes.find("\r\n"));
    }

    LoopbackServer server{Role::GameServer};
    std::atomic<int> handled{0};
};

std::string Nested(const std::string& open, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "1";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

TEST_F(LoopbackServerLimitsTest, ADocumentNestedPastTheClientsBoundIsRefusedBeforeItIsBuilt) {
    const int bound = VornQel::TableReader::kMaxDepth;
    struct Case {
        const char* what;
        std::string body;
        bool answered;
    };
    const std::vector<Case> cases = {
        {"arrays at the bound", Nested("[", "]", bound), true},
        {"members at the bound", Nested("{\"a\":", "}", bound), true},
        {"arrays past it", Nested("[", "]", bound + 1), false},
        {"arrays 5,000 deep", Nested("[", "]", 5000), false},
        {"arrays 200,000 deep", Nested("[", "]", 200000), false},
        {"members 5,000 deep", Nested("{\"a\":", "}", 5000), false},
        {"objects in arrays 5,000 deep", Nested("[{\"a\":", "}]", 2500), false},
        // Brackets inside a text are no nesting.
        {"brackets in a text", "{\"text\":\"" + std::string(5000, '[') + "\"}", true},
        {"an escaped quote before brackets", "{\"text\":\"\\\"" + std::string(5000, '{') + "\"}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = handled;
        const Bytes body(c.body.begin(), c.body.end());
        const RequestId id = Exchange(Client().Post(server.ActionUrl("test.echo"), body));
        EXPECT_EQ(Client().Error(id), c.answered ? "" : "HTTP 400");
        Client().Release(id);
        EXPECT_EQ(handled - before, c.answered ? 1 : 0);
        ExpectAnswered();
    }
}

TEST_F(LoopbackServerLimitsTest, ABodyPastTheCapIsRefusedBeforeItIsRead) {
    LoopbackServer::Limits limits = server.GetLimits();
    EXPECT_EQ(limits.maxBodyBytes, std::size_t{1} << 20);
    limits.maxBodyBytes = 64 * 1024;
    server.SetLimits(limits);
    const std::string head = "POST " + std::string(LoopbackServer::kGamePath) +
                             "?action=test.echo HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    {
        // 50 MB announced, none of it sent: the refusal comes at once and the connection ends.
        RawConnection connection(server.Port());
        ASSERT_TRUE(connection.Connected());
        ASSERT_TRUE(connection.Send(head + "Content-Length: 52428800\r\n\r\n"));
        EXPECT_EQ(StatusLine(connection), "HTTP/1.1 413 Payload Too Large");
        EXPECT_EQ(connection.ReadOnce(), "");
    }
    {
        // A chunked body has no length to go by: it is cut off at the cap.
        RawConnection connection(server.Port());
        ASSERT_TRUE(connection.Connected());
        ASSERT_TRUE(connection.Send(head + "Transfer-Encoding: chunked\r\n\r\n"));
        const std::string chunk = "8000\r\n" + std::string(0x8000, ' ') + "\r\n";
        for (int i = 0; i < 3; ++i) connection.Send(chunk);
        EXPECT_EQ(StatusLine(connection), "HTTP/1.1 413 Payload Too Large");
    }
    {
        // Neither is a length that can be read.
        RawConnection connection(server.Port());
        ASSERT_TRUE(connection.Connected());
        ASSERT_TRUE(connection.Send(head + "Content-Length: 99999999999999999999999\r\n\r\n"));
        EXPECT_EQ(StatusLine(connection), "HTTP/1.1 413 Payload Too Large");
    }
    // A body at the cap is answered.
    const std::string text(limits.maxBodyBytes - 20, 'x');
    const RequestId id = Exchange(Client().Post(server.ActionUrl("test.echo"), Seal({{"t", text}}, {})));
    EXPECT_EQ(Client().Error(id), "");
    Client().Release(id);
    EXPECT_EQ(handled, 1);
    ExpectAnswered();
}

// Clients that send their request slowly get threads of their own, not those of the others, and are
// closed once their request is not whole by the deadline.
TEST_F(LoopbackServerLimitsTest, SlowClientsHoldNoneOfTheOthersThreadsAndAreClosedAtTheDeadline) {
    const std::string partial =
        "POST " + std::string(LoopbackServer::kGamePath) + "?action=test.echo HTTP/1.1\r\nHo";
    {
        std::vector<std::unique_ptr<RawConnection>> slow;
        for (int i = 0; i < 20; ++i) {
            slow.push_back(std::make_unique<RawConnection>(server.Port()));
            ASSERT_TRUE(slow.back()->Connected());
            ASSERT_TRUE(slow.back()->Send(partial));
        }
        // While every one of them waits for the rest of its head, others are answered.
        for (int i = 0; i < 20; ++i) ExpectAnswered();
        EXPECT_EQ(handled, 20);
    }
    // A client that trickles its head a byte at a time is closed at the request's deadline.
    LoopbackServer::Limits limits = server.GetLimits();
    limits.requestTimeout = std::chrono::milliseconds(300);
    server.SetLimits(limits);
    RawConnection trickle(server.Port());
    ASSERT_TRUE(trickle.Connected());
    bool closed = false;
    for (std::size_t i = 0; i < 100 && !closed; ++i) {
        // Long before the head would be whole.
        closed = !trickle.Send(partial.substr(i % partial.size(), 1));
        pollfd entry{trickle.Fd(), POLLIN, 0};
        if (::poll(&entry, 1, 100) == 1) closed = trickle.ReadOnce().empty();
    }
    EXPECT_TRUE(closed);
    ExpectAnswered();
}
