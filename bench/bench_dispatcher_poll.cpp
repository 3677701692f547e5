// One poll of the game's transport over 100 open requests whose replies have not come; the goal is under
// 10 microseconds on this machine. The loopback game server holds every reply, so no task completes
// while the poll is timed.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/net/HttpClient.h"
#include "loopback/LoopbackServer.h"
#include "net/HttpClient.h"

namespace {

constexpr const char* kKey = "benchKey14chr!";
constexpr const char* kAction = "userHandler.heartbeat";
constexpr int kOpenTasks = 100;

void BM_PollOverOpenTasks(benchmark::State& state) {
    qeltest::LoopbackServer server(qeltest::LoopbackServer::Role::GameServer, kKey);
    server.On(kAction, [](const nlohmann::json&) { return nlohmann::json{{"code", "0"}}; });
    server.SetFault(kAction, qeltest::LoopbackServer::Fault::HoldReply);
    VornQel::HttpClient& transport = VornQel::HttpClient::Instance();
    transport.AddServer("gameSever", server.Url(), 20.0f, kKey);
    std::vector<int> ids;
    for (int i = 0; i < kOpenTasks; ++i)
        ids.push_back(
            transport.SendRequest("gameSever", 56, kAction, R"({"userId":"bench","loginCode":"0"})", ""));
    engine::net::HttpClient::Instance().Poll();  // the requests are under way
    for (auto _ : state) transport.HandleResponse();
    state.counters["open_tasks"] = static_cast<double>(transport.OpenTaskCount());
    for (int id : ids) transport.CancelTask(id);
    server.ReleaseHeld();
    engine::net::HttpClient::Reset();
}
BENCHMARK(BM_PollOverOpenTasks)->Unit(benchmark::kMicrosecond);

}  // namespace
