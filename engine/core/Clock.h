#pragma once
// The process-wide clock. The application advances it with measured wall time, tests with chosen steps;
// either way one Advance call is one frame.
#include <cstdint>

namespace engine {

class Clock {
public:
    static constexpr float kMaxDeltaTime = 0.333f;
    // Frame times add up in floats: a due time or an end this close to the clock has come. Every due
    // time of the engine (delayed calls, waits, timed destroys, tweens, clips, sounds) uses it.
    static constexpr float kDueTolerance = 1e-5f;
    static constexpr bool IsDue(double due, double now) { return now >= due - kDueTolerance; }

    static float DeltaTime();  // scaled frame time, capped at kMaxDeltaTime (fixed step inside FixedUpdate)
    static float UnscaledDeltaTime();  // real frame time, never capped
    static float TimeScale();
    static void TimeScale(float scale);
    static double Time();                  // scaled, accumulated
    static double UnscaledTime();          // real, accumulated
    static double RealtimeSinceStartup();  // real time since the clock was reset
    static std::int64_t FrameCount();
    static float FixedDeltaTime();
    static void FixedDeltaTime(float step);
    // True while the fixed steps of a frame run; DeltaTime then reads the fixed step.
    static bool InFixedStep();

    // Starts a new frame of the given real duration.
    static void Advance(double realSeconds);
    static void Reset();

    // Used by the frame loop around the fixed steps.
    static void BeginFixedStep();
    static void EndFixedStep();
};

}  // namespace engine
