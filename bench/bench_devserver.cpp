// The development server under 50 clients at once, each playing a short session (boot, profile, a won
// battle, a weapon upgrade, a chat line), with its players in memory against the same with the store on
// a file. "requests_per_s" is each row's rate; the store row's "vs_memory" is the memory row's time over
// its own: the goal is 0.33 or more (the store costs at most three times the memory form).
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "Ratio.h"
#include "data/Xxtea.h"
#include "devserver/DevPlayer.h"
#include "loopback/LoopbackServer.h"

namespace {

using nlohmann::json;
using qeltest::LoopbackServer;

constexpr const char* kKey = "benchKey14chr!";
constexpr int kClients = 50;

class Servers {
public:
    explicit Servers(const std::string& storePath) {
        std::string error;
        auto store = qeldev::DevStore::Open(storePath, error);
        if (!store) throw std::runtime_error(error);
        m_player = std::make_unique<qeldev::DevPlayer>(qeldev::ReadPlayTables(error), std::move(store));
        for (LoopbackServer* server : {&m_game, &m_chat, &m_account}) server->KeepRequests(false);
        m_player->Serve(m_game, m_chat, m_account);
    }

    // One request as the client's transport sends it; the reply's code ("" when it did not come).
    static std::string Post(const LoopbackServer& server, const std::string& action, const json& body,
                            json* reply = nullptr) {
        const std::string text = body.dump();
        const auto sealed = VornQel::Xxtea::Encrypt(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), kKey);
        httplib::Client client("127.0.0.1", server.Port());
        const std::string path = server.Url().substr(server.Url().find("/gameapi")) + "?action=" + action;
        auto result = client.Post(path, reinterpret_cast<const char*>(sealed.data()), sealed.size(),
                                  "application/octet-stream");
        if (!result || result->status != 200) return {};
        const auto plain = VornQel::Xxtea::Decrypt(
            std::span(reinterpret_cast<const std::uint8_t*>(result->body.data()), result->body.size()), kKey);
        if (!plain) return {};
        const json parsed = json::parse(plain->begin(), plain->end(), nullptr, false);
        if (reply) *reply = parsed;
        return parsed.is_object() ? parsed.value("code", "") : "";
    }

    // A client's session; the number of its requests answered "0".
    int Session(const std::string& device) {
        int ok = 0;
        json reply;
        ok += Post(m_game, "userHandler.getServerTime", json::object()) == "0";
        ok += Post(m_account, "baHandler.deviceLogin", {{"deviceId", device}}, &reply) == "0";
        const std::string id = reply.value("tid", "");
        // A new device's player is made by the client's create (its first profile load is refused).
        ok += Post(m_game, "userHandler.createUser", {{"userId", id}}, &reply) == "0";
        const json me = {{"userId", id}, {"loginCode", reply.value("loginCode", "")}};
        json battle = me;
        battle.update(json{{"worldIndex", 0},
                           {"areaIndex", 0},
                           {"areaMode", 0},
                           {"battleResult", 0},
                           {"stars", 3},
                           {"addMoney", 50},
                           {"addCrystal", 0},
                           {"battleMode", "normal"},
                           {"kills", 20}});
        ok += Post(m_game, "userHandler.battleWorldArea", battle) == "0";
        json weapon = me;
        weapon["currHeroInBagList"] = "1";
        ok += Post(m_game, "userHandler.levelUpWeapon", weapon) == "0";
        json line = me;
        line.update(json{{"message", "hello"}, {"local", "english"}});
        ok += Post(m_chat, "messageHandler.chat", line) == "0";
        return ok;
    }
    static constexpr int kRequestsPerSession = 6;

private:
    // The player before the servers, so that the servers stop before it goes.
    std::unique_ptr<qeldev::DevPlayer> m_player;
    LoopbackServer m_game{LoopbackServer::Role::GameServer, kKey};
    LoopbackServer m_chat{LoopbackServer::Role::ChatServer, kKey};
    LoopbackServer m_account{LoopbackServer::Role::AccountServer, kKey};
};

void Run(benchmark::State& state, const std::string& storePath, const char* baseline) {
    Servers servers(storePath);
    int round = 0;
    std::size_t answered = 0;
    qelbench::Stopwatch watch;
    for (auto _ : state) {
        std::atomic<int> ok{0};
        std::vector<std::thread> clients;
        for (int c = 0; c < kClients; ++c)
            clients.emplace_back([&, c] {
                ok += servers.Session("bench-" + std::to_string(round) + "-" + std::to_string(c));
            });
        for (auto& client : clients) client.join();
        ++round;
        answered += static_cast<std::size_t>(ok.load());
        if (ok != kClients * Servers::kRequestsPerSession) {
            state.SkipWithError("a request went unanswered");
            break;
        }
    }
    const double perIteration = watch.SecondsPerIteration(state);
    if (perIteration > 0)
        state.counters["requests_per_s"] = kClients * Servers::kRequestsPerSession / perIteration;
    if (baseline)
        qelbench::ReportRatio(state, baseline, perIteration, "vs_memory");
    else
        qelbench::RecordBaseline("devserver_memory", perIteration);
    (void)answered;
}

void BM_DevServerInMemory(benchmark::State& state) { Run(state, qeldev::DevStore::kMemory, nullptr); }

void BM_DevServerWithStore(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qel-bench-devserver-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Run(state, (folder / qeldev::DevStore::kFileName).string(), "devserver_memory");
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_DevServerInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DevServerWithStore)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
