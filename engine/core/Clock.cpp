/*
 * Keeps one process-wide set of time values that Advance moves on once per frame and the getters
 * read. Scaled and unscaled time are accumulated side by side from the same real duration. There
 * is no locking, so calls must not race between threads.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {
namespace {

struct ClockState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    std::int64_t frameCount = 0;
    float fixedDeltaTime = 0.02f;
    bool inFixedStep = false;
};

ClockState& S() {
    static ClockState s;
    return s;
}

}  // namespace

// Inside the fixed steps this reads the fixed step, so code shared by both kinds of update can use
// one call.
float Clock::DeltaTime() { return S().inFixedStep ? S().fixedDeltaTime : S().deltaTime; }
float Clock::UnscaledDeltaTime() { return S().unscaledDeltaTime; }
float Clock::TimeScale() { return S().timeScale; }
void Clock::TimeScale(float scale) { S().timeScale = std::max(0.0f, scale); }
double Clock::Time() { return S().time; }
double Clock::UnscaledTime() { return S().unscaledTime; }
double Clock::RealtimeSinceStartup() { return S().unscaledTime; }
std::int64_t Clock::FrameCount() { return S().frameCount; }
float Clock::FixedDeltaTime() { return S().fixedDeltaTime; }
void Clock::FixedDeltaTime(float step) { S().fixedDeltaTime = step > 0.0f ? step : 0.02f; }
bool Clock::InFixedStep() { return S().inFixedStep; }

void Clock::Advance(double realSeconds) {
    ClockState& s = S();
    if (realSeconds < 0.0) realSeconds = 0.0;
    s.unscaledDeltaTime = static_cast<float>(realSeconds);
    s.unscaledTime += realSeconds;
    // A long stay in the background must not make the battle jump.
    s.deltaTime = std::min(static_cast<float>(realSeconds) * s.timeScale, kMaxDeltaTime);
    s.time += s.deltaTime;
    ++s.frameCount;
}

// Also restores the time scale and the fixed step to their defaults.
void Clock::Reset() { S() = ClockState{}; }
void Clock::BeginFixedStep() { S().inFixedStep = true; }
void Clock::EndFixedStep() { S().inFixedStep = false; }

}  // namespace engine
