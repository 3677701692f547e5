#pragma once
// The application's state as the game sees it: paused or resumed, running, its frame rate, its package id
// and whether the internet can be reached.
#include <functional>
#include <string>

namespace engine {

class App {
public:
    static constexpr int kDefaultFrameRate = 60;

    // Raised by the desktop runner (window hidden or shown) and by tests. Listeners hear only changes.
    static void SetPaused(bool paused);
    static bool IsPaused();

    static bool IsRunning();
    // Asks the runner to stop after the current frame.
    static void Quit();

    static int TargetFrameRate();
    // A rate of zero or less restores the default.
    static void TargetFrameRate(int framesPerSecond);

    // The configuration's PackageId, empty when absent.
    static std::string PackageId();

    static bool InternetReachable();
    static void SetInternetReachable(bool reachable);

    // Called with the new paused state, in the order of adding. A listener removed while the others are
    // being called is not called; one added then hears the next change. Ids are never reused; an empty
    // listener is not added and gets id 0.
    static int AddPauseListener(std::function<void(bool paused)> listener);
    static void RemovePauseListener(int id);

    static void Reset();
};

}  // namespace engine
