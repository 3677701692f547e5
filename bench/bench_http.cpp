// Round trips per second of small enciphered requests to a loopback game server through HttpClient:
// eight requests open at once beside the same requests sent one at a time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "data/Xxtea.h"
#include "engine/net/HttpClient.h"
#include "fixtures/LoopbackServer.h"

namespace {

using engine::net::HttpClient;
using engine::net::RequestId;
using qeltest::LoopbackServer;

constexpr const char* kKey = "benchKey14chr!";
constexpr const char* kAction = "userHandler.heartbeat";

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

void BM_RoundTrips(benchmark::State& state) {
    const auto open = static_cast<std::size_t>(state.range(0));
    LoopbackServer server(LoopbackServer::Role::GameServer, kKey);
    server.On(kAction, [](const nlohmann::json& request) {
        return nlohmann::json{{"code", "0"}, {"userId", request.value("userId", "")}, {"time", 1718000000}};
    });
    HttpClient::Reset();
    HttpClient& client = HttpClient::Instance();
    const std::string url = server.ActionUrl(kAction);
    const std::string request = nlohmann::json{{"userId", "u-0123456789"}, {"deviceId", "bench"}}.dump();

    std::vector<RequestId> ids(open);
    for (auto _ : state) {
        // The body is enciphered per send and the reply deciphered, as the game's transport does.
        for (auto& id : ids)
            id = client.Post(url, VornQel::Xxtea::Encrypt(VornQel::Xxtea::Bytes(request), kKey));
        if (!PollUntilDone(client, ids)) {
            state.SkipWithError("no reply within 5 s");
            break;
        }
        for (RequestId id : ids) {
            if (!client.Error(id).empty()) {
                state.SkipWithError(client.Error(id).c_str());
                break;
            }
            auto reply = VornQel::Xxtea::Decrypt(client.Body(id), kKey);
            benchmark::DoNotOptimize(reply);
            client.Release(id);
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * open));
    HttpClient::Reset();
}

BENCHMARK(BM_RoundTrips)->ArgName("open")->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
