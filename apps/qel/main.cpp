// The client: reads the configuration, then runs the engine loop from the scene with build index 0.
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
#include "engine/services/App.h"
#include "engine/services/Config.h"
#include "engine/services/Settings.h"
#include "qel/AutoClicker.h"

namespace {

void OnSignal(int) { engine::App::Quit(); }

void PrintHelp() {
    std::puts(
        "usage: qel [--frames N] [--autoclick FILE] [--help]\n"
        "  --frames N        run N frames, then quit (a bounded headless run)\n"
        "  --autoclick FILE  click the objects whose paths FILE lists (one a line) whenever they are shown\n"
        "  --help            show this text\n"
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
    long frameLimit = -1;
    std::string clickFile;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            PrintHelp();
            return 0;
        }
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            char* end = nullptr;
            frameLimit = std::strtol(argv[++i], &end, 10);
            if (!end || *end != '\0' || frameLimit < 0) {
                std::fprintf(stderr, "qel: --frames needs a whole number\n");
                return 2;
            }
            continue;
        }
        if (std::strcmp(argv[i], "--autoclick") == 0 && i + 1 < argc) {
            clickFile = argv[++i];
            continue;
        }
        std::fprintf(stderr, "qel: unknown option %s (see --help)\n", argv[i]);
        return 2;
    }

    std::string error;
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

    VornQel::RegisterGameComponents();
    VornQel::GameLayer::ApplyCollisionMatrix();
    std::string first = engine::SceneLoader::NameOf(0);
    if (first.empty() || !engine::SceneLoader::LoadNow(first)) {
        std::fprintf(stderr, "qel: cannot start: the scene with build index 0 does not load from %s\n",
                     assets.c_str());
        return 2;
    }
    engine::Log::Info("qel: running scene " + first);

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    for (long frame = 0; engine::App::IsRunning() && (frameLimit < 0 || frame < frameLimit); ++frame) {
        auto now = Clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        engine::Runtime::Step(dt);
        if (!clicker.Empty()) clicker.Tick();
        // Headless: hold the target frame rate instead of spinning.
        auto frameTime = std::chrono::duration<double>(1.0 / engine::App::TargetFrameRate());
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(frameTime));
    }
    engine::Runtime::Reset();
    return 0;
}
