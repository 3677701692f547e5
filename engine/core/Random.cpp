/*
 * Serves draws from a scripted queue first and from a seeded generator once that is empty, both
 * kept in one shared state.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

namespace engine {
namespace {

struct RandomState {
    std::mt19937 engine{12345u};
    std::deque<double> script;
    std::uint64_t draws = 0;
};

RandomState& S() {
    static RandomState s;
    return s;
}

bool NextScripted(double& out) {
    // Counted before the queue is checked, so generator draws are included.
    S().draws += 1;
    auto& q = S().script;
    if (q.empty()) return false;
    out = q.front();
    q.pop_front();
    return true;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    // Scripted values survive a reseed; Reset drops them too.
    S().engine.seed(seed);
    S().draws = 0;
}

int Random::Range(int a, int b) {
    // An empty range returns without using a scripted value or counting a draw.
    if (b <= a) return a;
    double v;
    // A scripted 7.9 for Range(0, 3) floors to 7 and is clamped to 2.
    if (NextScripted(v)) return std::clamp(static_cast<int>(std::floor(v)), a, b - 1);
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(S().engine);
}

float Random::Range(float a, float b) {
    if (b < a) std::swap(a, b);
    double v;
    if (NextScripted(v)) return std::clamp(static_cast<float>(v), a, b);
    // Both ends are included, and a float holds every integer up to 2^24 exactly, so the fraction
    // can reach 1.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    return a + (b - a) * (static_cast<float>(d(S().engine)) / static_cast<float>(1u << 24));
}

float Random::Value() { return Range(0.0f, 1.0f); }

void Random::Script(std::initializer_list<double> values) {
    for (double v : values) S().script.push_back(v);
}
void Random::ClearScript() { S().script.clear(); }
std::size_t Random::ScriptedLeft() { return S().script.size(); }
std::uint64_t Random::DrawCount() { return S().draws; }
void Random::Reset() { S() = RandomState{}; }

}  // namespace engine
