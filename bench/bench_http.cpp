// Enciphered requests to a loopback game server through HttpClient, which keeps its connections open
// (keep-alive) and the server too. With a server that takes 20 ms per reply, eight requests open at once
// against the same eight sent one after another; the goal is "vs_one_after_another" of 7.5 or more. The
// row without a delay is one round trip back to back: its wall time (goal 100 us at most) and the
// client's own CPU time in it ("client_cpu_us", goal 50 us at most; the server's threads are not counted).
// "connections" counts the connections the server saw over the whole run: one per request open at once
// when they are reused.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "Ratio.h"
#include "data/Xxtea.h"
#include "engine/net/HttpClient.h"
#include "loopback/LoopbackServer.h"

namespace {

using engine::net::HttpClient;
using engine::net::RequestId;
using qeltest::LoopbackServer;

constexpr const char* kKey = "benchKey14chr!";
constexpr const char* kAction = "userHandler.heartbeat";
constexpr int kRequests = 8;
constexpr std::chrono::milliseconds kServerDelay{20};

// Polls until every request is done, waiting on the sockets in between (no spinning, so that the
// thread's CPU time is the client's own work); false after 5 s so that a broken server cannot hang the run.
bool PollUntilDone(HttpClient& client, const std::vector<RequestId>& ids) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        client.Poll();
        bool all = true;
        for (RequestId id : ids) all = all && client.IsDone(id);
        if (all) return true;
        if (std::chrono::steady_clock::now() > giveUp) return false;
        client.Wait(5);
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
        m_server.KeepAlive(1000000);
        HttpClient::Reset();
    }
    // The client's connections close first, so the server's stop does not wait for them.
    ~Session() { HttpClient::Reset(); }

    // The server keeps no copy of the requests, as a long run's would not.
    void Forget() { m_server.KeepRequests(false); }
    // The client ports the server has seen a request from: one per connection.
    double Connections() const {
        std::set<int> ports;
        for (const auto& r : m_server.Requests()) ports.insert(r.clientPort);
        return static_cast<double>(ports.size());
    }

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

// CPU seconds of this thread so far.
double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void BM_RoundTripCost(benchmark::State& state) {
    Session session(std::chrono::milliseconds(0));
    session.Forget();
    const double cpuStart = ThreadCpuSeconds();
    for (auto _ : state)
        if (!session.RoundTrip(state, 1)) break;
    if (state.iterations())
        state.counters["client_cpu_us"] =
            (ThreadCpuSeconds() - cpuStart) * 1e6 / static_cast<double>(state.iterations());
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
    state.counters["connections"] = session.Connections();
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
    state.counters["connections"] = session.Connections();
    state.SetLabel("20 ms per reply");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRequests));
}
BENCHMARK(BM_EightOpenAtOnce)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
