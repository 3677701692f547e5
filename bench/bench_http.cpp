// Enciphered requests to a loopback game server through HttpClient. With a server that takes 20 ms per
// reply, eight requests open at once against the same eight sent one after another; the goal is that
// the eight at once take at most a fifth of the time ("vs_one_after_another" of 5 or more). The row
// without a delay is the client's own cost of one round trip.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "Ratio.h"
#include "data/Xxtea.h"
#include "engine/net/HttpClient.h"
#include "fixtures/LoopbackServer.h"

namespace {

using engine::net::HttpClient;
using engine::net::RequestId;
using qeltest::LoopbackServer;

constexpr const char* kKey = "benchKey14chr!";
constexpr const char* kAction = "userHandler.heartbeat";
constexpr int kRequests = 8;
constexpr std::chrono::milliseconds kServerDelay{20};

// Polls until every request is done; false after 5 s so that a broken server cannot hang the run.
bool PollUntilDone(HttpClient& client, const std::vector<RequestId>& ids) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        client.Poll();
        bool all = true;
        for (RequestId id : ids) all = all && client.IsDone(id);
        if (all) return true;
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::yield();
    }
}

// A game server with the heartbeat action, and the client the game's transport uses.
class Session {
public:
    explicit Session(std::chrono::milliseconds delay) : m_server(LoopbackServer::Role::GameServer, kKey) {
        m_server.On(kAction, [](const nlohmann::json& request) {
            return nlohmann::json{
                {"code", "0"}, {"userId", request.value("userId", "")}, {"time", 1718000000}};
        });
        m_server.SetReplyDelay(delay);
        HttpClient::Reset();
    }
    ~Session() { HttpClient::Reset(); }

    // Sends `count` requests at once and waits for every reply; false (with the state told) on a failure.
    bool RoundTrip(benchmark::State& state, std::size_t count) {
        HttpClient& client = HttpClient::Instance();
        std::vector<RequestId> ids(count);
        // The body is enciphered per send and the reply deciphered, as the game's transport does.
        for (auto& id : ids)
            id = client.Post(m_url, VornQel::Xxtea::Encrypt(VornQel::Xxtea::Bytes(m_request), kKey));
        if (!PollUntilDone(client, ids)) {
            state.SkipWithError("no reply within 5 s");
            return false;
        }
        for (RequestId id : ids) {
            if (!client.Error(id).empty()) {
                state.SkipWithError(client.Error(id).c_str());
                return false;
            }
            auto reply = VornQel::Xxtea::Decrypt(client.Body(id), kKey);
            benchmark::DoNotOptimize(reply);
            client.Release(id);
        }
        return true;
    }

private:
    LoopbackServer m_server;
    const std::string m_url = m_server.ActionUrl(kAction);
    const std::string m_request = nlohmann::json{{"userId", "u-0123456789"}, {"deviceId", "bench"}}.dump();
};

void BM_RoundTripCost(benchmark::State& state) {
    Session session(std::chrono::milliseconds(0));
    for (auto _ : state)
        if (!session.RoundTrip(state, 1)) break;
    state.SetLabel("cost of one round trip, server answers at once");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
}
BENCHMARK(BM_RoundTripCost)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_EightOneAfterAnother(benchmark::State& state) {
    Session session(kServerDelay);
    qelbench::Stopwatch watch;
    for (auto _ : state)
        for (int i = 0; i < kRequests; ++i)
            if (!session.RoundTrip(state, 1)) return;
    qelbench::RecordBaseline("one_after_another", watch.SecondsPerIteration(state));
    state.SetLabel("20 ms per reply");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRequests));
}
BENCHMARK(BM_EightOneAfterAnother)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_EightOpenAtOnce(benchmark::State& state) {
    Session session(kServerDelay);
    qelbench::Stopwatch watch;
    for (auto _ : state)
        if (!session.RoundTrip(state, kRequests)) return;
    qelbench::ReportRatio(state, "one_after_another", watch.SecondsPerIteration(state),
                          "vs_one_after_another");
    state.SetLabel("20 ms per reply");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRequests));
}
BENCHMARK(BM_EightOpenAtOnce)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
