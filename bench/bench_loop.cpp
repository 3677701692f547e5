// The whole game loop as the headless client plays it, uncapped: the development server's player and
// tables in this process (players in memory), a new player's boot, the scripted tour, a while on the home
// screen, then a second boot of the same player in the same data folder. Frames are 1/30 s of game time
// stepped one after another without waiting, but for the network: while a request is out, a frame first
// waits for it (at most a frame's time), as the game's deadlines run on game time. Reported as counters:
// the wall time of it all ("wall_s", goal under 60 s) and of those waits ("wait_s"), the frames per
// second of each phase over the time spent stepping them ("fps_boot" up to the first "UIBase", then
// "fps_home", "fps_battle", "fps_team", "fps_arena" by the scene shown; 0 for a phase the tour did not
// visit), the frames from the first scene to "UIBase" on the first and the second boot, and
// whether the tour came to its end ("tour_done"); and what the second boot's world map shows open (its
// stage points and the first node's levels), as a returning player sees it.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "battle/GameLayer.h"
#include "data/DataCenter.h"
#include "data/DataSave.h"
#include "data/FileUtil.h"
#include "devserver/DevPlayer.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Clock.h"
#include "engine/services/Config.h"
#include "engine/services/Credentials.h"
#include "engine/services/OpenUrl.h"
#include "engine/services/Settings.h"
#include "engine/testing/World.h"
#include "fixtures/FreshProcess.h"
#include "fixtures/TestSupport.h"
#include "home/UtilUIBaseMapInfo.h"
#include "loopback/LoopbackServer.h"
#include "qel/AutoClicker.h"
#include "qel/PlayLog.h"
#include "qel/Tour.h"
#include "qel/UncappedWait.h"

namespace {

using qeltest::LoopbackServer;
using Wall = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 30.0f;
// Frames on the home screen once the tour is done, so that the phase is measured without a tour too.
constexpr long kHomeFrames = 600;
// A boot or a tour that has not ended by then has stalled.
constexpr long kMaxFrames = 200000;

enum Phase { Boot, Home, Battle, Team, Arena, kPhases };
constexpr std::array<const char*, kPhases> kPhaseNames = {"boot", "home", "battle", "team", "arena"};

Phase PhaseOf(const std::string& scene, bool booted) {
    if (!booted) return Boot;
    if (scene.starts_with("Level_") || scene == "Loading") return Battle;
    if (scene == "UITeam") return Team;
    if (scene == "UIArena" || scene == "PVPMAP") return Arena;
    return Home;
}

// The development server as scripts/run starts it, in this process.
class Servers {
public:
    Servers() {
        std::string error;
        if (!engine::Config::Load(std::string(QEL_SOURCE_DIR) + "/config/dev.ini", error))
            throw std::runtime_error(error);
        const std::string key = engine::Config::GetOr("TransportKey", "");
        m_game = std::make_unique<LoopbackServer>(LoopbackServer::Role::GameServer, key);
        m_chat = std::make_unique<LoopbackServer>(LoopbackServer::Role::ChatServer, key);
        m_account = std::make_unique<LoopbackServer>(LoopbackServer::Role::AccountServer, key);
        m_resources = std::make_unique<LoopbackServer>(LoopbackServer::Role::ResourceHost);
        for (LoopbackServer* server : {m_game.get(), m_chat.get(), m_account.get(), m_resources.get()})
            server->KeepRequests(false);
        auto tables = qeldev::ReadPlayTables(error);
        if (tables.empty()) throw std::runtime_error(error);
        auto store = qeldev::DevStore::Open(qeldev::DevStore::kMemory, error);
        if (!store) throw std::runtime_error(error);
        m_player = std::make_unique<qeldev::DevPlayer>(std::move(tables), std::move(store));
        m_player->Serve(*m_game, *m_chat, *m_account);
        m_resources->SetVersionFile(qeldev::DevPlayer::VersionFile(*m_game, *m_chat, *m_account),
                                    engine::Config::GetOr("VersionFileKey", ""));
        m_resources->SetAdvertConfig(qeldev::DevPlayer::AdvertConfig());
    }
    std::string ResourceHost() const { return m_resources->HostAndPort(); }

private:
    std::unique_ptr<LoopbackServer> m_game, m_chat, m_account, m_resources;
    std::unique_ptr<qeldev::DevPlayer> m_player;
};

struct Run {
    std::array<long, kPhases> frames{};
    std::array<double, kPhases> seconds{};
    long framesToHome = -1;
    bool tourDone = false;
    double waitSeconds = 0.0;
    // What the world map shows at the end: its stage points that are open, and the open levels of the
    // first node in Normal mode.
    int openStages = 0;
    int openLevels = 0;
    std::string error;
};

// One boot of the client on a fresh engine in `data`, with the tour or only the first run's clicks;
// it ends kHomeFrames frames after the tour (or the boot) is over.
Run PlayBoot(const Servers& servers, const std::string& data, bool withTour,
             std::vector<std::string>& lines) {
    Run run;
    engine::testing::World world;
    std::string error;
    engine::Config::Load(std::string(QEL_SOURCE_DIR) + "/config/dev.ini", error);
    engine::Config::Set("DataFolder", data);
    engine::Config::Set("ResourceHost", servers.ResourceHost());
    VornQel::FileUtil::SetSavePath(data);
    engine::Settings::SetFolder(data);
    engine::Credentials::DisableSecretService(true);
    engine::SetUrlLauncher([](const std::string&) { return true; });
    VornQel::RegisterGameComponents();
    VornQel::GameLayer::ApplyCollisionMatrix();
    qelapp::PlayLog log([&](const std::string& line) { lines.push_back(line); });
    qelapp::AutoClicker clicker;
    if (!clicker.Load(std::string(QEL_SOURCE_DIR) + "/tools/devserver/first-run.clicks", error)) {
        run.error = error;
        return run;
    }
    if (!engine::SceneLoader::LoadIndex() || !world.LoadScene(engine::SceneLoader::NameOf(0))) {
        run.error = "the first scene does not load";
        return run;
    }
    std::unique_ptr<qelapp::Tour> tour = withTour ? std::make_unique<qelapp::Tour>(1) : nullptr;
    const std::int64_t firstFrame = engine::Clock::FrameCount();
    long homeFrames = 0;
    Wall::time_point lastStep = Wall::now();
    while (homeFrames < kHomeFrames) {
        const std::string& scene = engine::SceneLoader::ActiveSceneName();
        if (run.framesToHome < 0 && scene == "UIBase")
            run.framesToHome = static_cast<long>(engine::Clock::FrameCount() - firstFrame);
        const Phase phase = PhaseOf(scene, run.framesToHome >= 0);
        // Game time runs ahead of the clock: while any request is out (the boot's version file too), a
        // frame first waits for the network as the client's uncapped loop does, so that replies come
        // within the game's deadlines.
        const auto waitStart = Wall::now();
        qelapp::WaitForReplies(lastStep, kFrame);
        run.waitSeconds += std::chrono::duration<double>(Wall::now() - waitStart).count();
        const std::int64_t before = engine::Clock::FrameCount();
        const auto start = Wall::now();
        lastStep = start;
        world.Step(kFrame);
        if (tour) {
            // The tour only touches: the frame stepped above is the whole of its tick.
            tour->Tick();
            if (!tour->Error().empty()) {
                run.error = "the tour stopped: " + tour->Error();
                return run;
            }
            if (tour->Done()) {
                run.tourDone = true;
                tour.reset();
            }
        } else {
            clicker.Tick();
        }
        run.seconds[phase] += std::chrono::duration<double>(Wall::now() - start).count();
        run.frames[phase] += static_cast<long>(engine::Clock::FrameCount() - before);
        if (!tour && run.framesToHome >= 0) ++homeFrames;
        if (engine::Clock::FrameCount() - firstFrame > kMaxFrames) {
            run.error = "no end after " + std::to_string(kMaxFrames) + " frames in " + scene;
            return run;
        }
    }
    for (const auto* stage : engine::SceneObject::FindObjectsOfType<VornQel::UtilUIBaseStagePointInfoData>())
        run.openStages += stage->bUnlock ? 1 : 0;
    const VornQel::DataSave& save = VornQel::DataCenter::Save();
    if (save.isWorldLevelUnlocked(0))
        run.openLevels = save.GetAreaLevelProgress(0, VornQel::Defined::LevelMode::Normal);
    return run;
}

void BM_WholeLoop(benchmark::State& state) {
    engine::testing::World::SetFreshStart(&qeltest::ResetProcessState);
    for (auto _ : state) {
        const auto start = Wall::now();
        Servers servers;
        qeltest::TempDir data;
        std::vector<std::string> lines;
        const Run first = PlayBoot(servers, data.Str(), true, lines);
        const Run second = first.error.empty() ? PlayBoot(servers, data.Str(), false, lines) : Run{};
        const double wall = std::chrono::duration<double>(Wall::now() - start).count();
        for (const std::string& line : lines) std::fprintf(stderr, "%s\n", line.c_str());
        if (!first.error.empty() || !second.error.empty()) {
            state.SkipWithError((first.error.empty() ? second.error : first.error).c_str());
            return;
        }
        state.counters["wall_s"] = wall;
        for (int phase = 0; phase < kPhases; ++phase) {
            const long frames = first.frames[phase] + second.frames[phase];
            const double seconds = first.seconds[phase] + second.seconds[phase];
            state.counters[std::string("fps_") + kPhaseNames[phase]] =
                seconds > 0 ? static_cast<double>(frames) / seconds : 0.0;
        }
        state.counters["frames_to_home_first"] = static_cast<double>(first.framesToHome);
        state.counters["frames_to_home_second"] = static_cast<double>(second.framesToHome);
        state.counters["tour_done"] = first.tourDone ? 1 : 0;
        state.counters["wait_s"] = first.waitSeconds + second.waitSeconds;
        // A returning player finds the world map open where the first run left it.
        state.counters["open_stages_second"] = second.openStages;
        state.counters["open_levels_second"] = second.openLevels;
    }
}
BENCHMARK(BM_WholeLoop)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
