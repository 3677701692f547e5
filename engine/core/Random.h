#pragma once
// Seedable random draws; tests script the next draws to make a battle deterministic.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace engine {

class Random {
public:
    static void Seed(std::uint32_t seed);
    // a to b - 1 (a when b <= a).
    static int Range(int a, int b);
    // a to b inclusive.
    static float Range(float a, float b);
    // 0 to 1 inclusive.
    static float Value();

    // The next draws return these values, in order, whatever their kind (clamped into the asked range);
    // afterwards the generator takes over again.
    static void Script(std::initializer_list<double> values);
    static void ClearScript();
    static std::size_t ScriptedLeft();
    // Draws made since the last Seed or Reset, scripted ones included: a determinism check compares it.
    static std::uint64_t DrawCount();
    static void Reset();
};

}  // namespace engine
