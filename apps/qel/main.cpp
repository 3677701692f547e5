// The client: reads the configuration, then runs the engine loop from the scene with build index 0, with
// the scripted tour unless --no-tour, and reports what it plays on standard output.
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "GameComponents.h"
#include "battle/GameLayer.h"
#include "engine/assets/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "engine/services/App.h"
#include "engine/services/Config.h"
#include "engine/services/Settings.h"
#include "qel/AutoClicker.h"
#include "qel/FailedRequests.h"
#include "qel/Options.h"
#include "qel/PlayLog.h"
#include "qel/StartupChecks.h"
#include "qel/Tour.h"
#include "qel/UncappedWait.h"

namespace {

void OnSignal(int) { engine::App::Quit(); }

void PrintHelp() {
    std::fputs(
        "usage: qel [--tour | --no-tour] [--frames N] [--autoclick FILE] [--parent PID] [--uncapped]\n"
        "           [--log FILE] [--data-folder] [--help]\n",
        stdout);
    std::fputs(qelapp::OptionsHelp(), stdout);
    std::puts(
        "The configuration file is $QEL_CONFIG, else $XDG_CONFIG_HOME/qel/qel.ini.\n"
        "The resources are its AssetsFolder, else assets/ beside the executable, in its install tree\n"
        "(share/qel/assets), in the source tree it was built from, or in the current folder.");
}

// Where the built-in resources are: the configured AssetsFolder (relative to the configuration file's
// folder), else the first of the usual places that holds the scene index. Empty, with an error naming
// every folder looked at, when none does.
std::string LocateAssets(const std::string& configPath, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::optional<std::string> configured = engine::Config::Get("AssetsFolder");
    if (configured && configured->empty()) configured.reset();
    if (configured && fs::path(*configured).is_relative())
        configured = (fs::absolute(configPath, ec).parent_path() / *configured).lexically_normal().string();

    std::vector<std::string> candidates;
    auto add = [&](const fs::path& folder) {
        const std::string text = folder.lexically_normal().string();
        if (std::find(candidates.begin(), candidates.end(), text) == candidates.end())
            candidates.push_back(text);
    };
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        add(exe.parent_path() / "assets");
        add(exe.parent_path() / "../share/qel/assets");
    }
    add(fs::path(QEL_SOURCE_DIR) / "assets");
    add(fs::current_path(ec) / "assets");

    std::vector<std::string> tried;
    if (auto root = engine::Resources::FindRoot(configured, candidates, "Scenes/index.xml", tried))
        return *root;
    if (configured) {
        error = "the AssetsFolder " + *configured + " holds no Scenes/index.xml";
        return "";
    }
    error = "no resource folder (assets/ with Scenes/index.xml) found; looked in:";
    for (const std::string& folder : tried) error += "\n  " + folder;
    error += "\nSet AssetsFolder in the configuration file to name it.";
    return "";
}

}  // namespace

int main(int argc, char** argv) {
    qelapp::Options options;
    std::string error;
    if (!qelapp::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::fprintf(stderr, "qel: %s (see --help)\n", error.c_str());
        return 2;
    }
    if (options.help) {
        PrintHelp();
        return 0;
    }
    // Before anything is logged, so that the whole log is in the file.
    if (!options.logFile.empty() && !engine::Log::WriteToFile(options.logFile, error)) {
        std::fprintf(stderr, "qel: cannot start: the log file cannot be written: %s\n", error.c_str());
        return 2;
    }
    const long frameLimit = options.frames;
    const std::string& clickFile = options.clickFile;
    // A client started by a script ends with it, even when the script itself is killed outright.
    const auto parent = static_cast<pid_t>(options.parent);
    if (options.parent > 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) return 0;  // already gone before the signal was asked for
    }

    qelapp::AutoClicker clicker;
    if (!clickFile.empty() && !clicker.Load(clickFile, error)) {
        std::fprintf(stderr, "qel: cannot start: %s\n", error.c_str());
        return 2;
    }
    std::string path = engine::Config::DefaultPath();
    if (!engine::Config::Load(path, error)) {
        std::fprintf(stderr, "qel: cannot start: %s\n", error.c_str());
        return 2;
    }
    if (options.dataFolder) {
        const std::string folder = engine::Config::DataFolder();
        if (folder.empty()) {
            std::fputs(
                "qel: there is no user data folder: the configuration names no DataFolder and neither "
                "XDG_DATA_HOME nor a home folder is known\n",
                stderr);
            return 2;
        }
        std::puts(folder.c_str());
        return 0;
    }
    for (const std::string& line : qelapp::KeyLengthWarnings()) engine::Log::Warning("qel: " + line);
    std::string assets = LocateAssets(path, error);
    if (assets.empty()) {
        std::fprintf(stderr, "qel: cannot start: %s\n", error.c_str());
        return 2;
    }
    engine::Resources::SetRoot(assets);
    engine::Settings::SetFolder(engine::Config::DataFolder());
    engine::App::AddPauseListener([](bool paused) { engine::Runtime::ApplicationPause(paused); });
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // With no server answering, the cause goes to standard output too, not only to the engine log.
    engine::net::HttpClient::Instance().SetEndHandler(
        [failed = qelapp::FailedRequests()](const std::string& url, const std::string& error) mutable {
            const std::string line = failed.OnEnd(url, error);
            if (line.empty()) return;
            std::puts(line.c_str());
            std::fflush(stdout);
        });

    VornQel::RegisterGameComponents();
    VornQel::GameLayer::ApplyCollisionMatrix();
    // From the first scene on: one line per scene, battle and reward on standard output.
    qelapp::PlayLog playLog;
    std::string first = engine::SceneLoader::NameOf(0);
    if (first.empty() || !engine::SceneLoader::LoadNow(first)) {
        std::fprintf(stderr, "qel: cannot start: the scene with build index 0 does not load from %s\n",
                     assets.c_str());
        return 2;
    }
    engine::Log::Info("qel: running scene " + first);

    std::optional<qelapp::Tour> tour;
    if (options.tour) tour.emplace();
    bool tourFailed = false;
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto lastStep = last;
    for (long frame = 0; engine::App::IsRunning() && (frameLimit < 0 || frame < frameLimit); ++frame) {
        auto now = Clock::now();
        const auto frameTime = std::chrono::duration<double>(1.0 / engine::App::TargetFrameRate());
        // Uncapped, every frame is as long as one of the target rate, so the game plays as it would,
        // only as fast as the machine goes.
        double dt = options.uncapped ? frameTime.count() : std::chrono::duration<double>(now - last).count();
        last = now;
        if (options.parent > 0 && ::getppid() != parent) engine::App::Quit();
        // Uncapped, a frame waits while a request is out, so that replies come within the game's deadlines.
        if (options.uncapped) {
            qelapp::WaitForReplies(lastStep, frameTime.count());
            lastStep = Clock::now();
        }
        engine::Runtime::Step(dt);
        if (tour) {
            tour->Tick();
            tourFailed = !tour->Error().empty();
            if (tourFailed || tour->Done()) {
                if (tourFailed) engine::Log::Error("qel: the tour stopped: " + tour->Error());
                playLog.TourEnded(tour->Error());
                tour.reset();
            }
        } else if (!clicker.Empty()) {
            // The first run's clicks answer what no tour is there to answer.
            clicker.Tick();
        }
        if (options.uncapped) continue;
        // Headless: hold the target frame rate instead of spinning.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frameTime));
    }
    tour.reset();
    engine::Runtime::Reset();
    return tourFailed ? 1 : 0;
}
