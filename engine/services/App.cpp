/*
 * Keeps the application's state in one object behind a mutex and tells listeners when the paused
 * flag changes. The runner, the game and tests share it through static calls, each taking the lock
 * briefly. SetPaused is the one call that runs foreign code, and it does so unlocked.
 */
#include "engine/services/App.h"

#include <map>
#include <mutex>
#include <vector>

#include "engine/services/Config.h"

namespace engine {
namespace {

struct AppState {
    std::mutex mutex;
    bool paused = false;
    bool running = true;
    bool internetReachable = true;
    int targetFrameRate = App::kDefaultFrameRate;
    // Starts at 1 because 0 stands for a refused listener.
    int nextListenerId = 1;
    std::map<int, std::function<void(bool)>> listeners;  // ids grow, so map order is adding order
};

AppState& State() {
    static AppState state;
    return state;
}

}  // namespace

void App::SetPaused(bool paused) {
    AppState& s = State();
    std::vector<int> ids;
    {
        std::lock_guard lock(s.mutex);
        // Repeating the current value calls nobody.
        if (s.paused == paused) return;
        s.paused = paused;
        // Only ids are copied, so that each listener can be looked up again just before its turn.
        for (const auto& entry : s.listeners) ids.push_back(entry.first);
    }
    // Listeners run without the lock so that they may add, remove or ask for state.
    for (int id : ids) {
        // A copy, so a listener that removes itself doesn't destroy the function being run.
        std::function<void(bool)> listener;
        {
            std::lock_guard lock(s.mutex);
            const auto found = s.listeners.find(id);
            if (found == s.listeners.end()) continue;
            listener = found->second;
        }
        listener(paused);
    }
}

bool App::IsPaused() {
    std::lock_guard lock(State().mutex);
    return State().paused;
}

bool App::IsRunning() {
    std::lock_guard lock(State().mutex);
    return State().running;
}

// Only clears the flag; whoever runs the frames has to ask IsRunning.
void App::Quit() {
    std::lock_guard lock(State().mutex);
    State().running = false;
}

int App::TargetFrameRate() {
    std::lock_guard lock(State().mutex);
    return State().targetFrameRate;
}

void App::TargetFrameRate(int framesPerSecond) {
    std::lock_guard lock(State().mutex);
    // For example, -1 and 0 both give 60, while 30 stays 30.
    State().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

std::string App::PackageId() { return Config::GetOr("PackageId", ""); }

bool App::InternetReachable() {
    std::lock_guard lock(State().mutex);
    return State().internetReachable;
}

void App::SetInternetReachable(bool reachable) {
    std::lock_guard lock(State().mutex);
    State().internetReachable = reachable;
}

int App::AddPauseListener(std::function<void(bool)> listener) {
    if (!listener) return 0;
    AppState& s = State();
    std::lock_guard lock(s.mutex);
    const int id = s.nextListenerId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void App::RemovePauseListener(int id) {
    std::lock_guard lock(State().mutex);
    State().listeners.erase(id);
}

void App::Reset() {
    AppState& s = State();
    // The mutex stays in use, so fields are reset one by one rather than by assigning a new state.
    std::lock_guard lock(s.mutex);
    s.paused = false;
    s.running = true;
    s.internetReachable = true;
    s.targetFrameRate = kDefaultFrameRate;
    s.listeners.clear();  // ids keep growing, so a stale id never removes a new listener
}

}  // namespace engine
