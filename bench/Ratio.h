#pragma once
// Ratios against a baseline measured in the same run. A baseline benchmark records its seconds per
// iteration under a name; a later benchmark reports the baseline's time over its own as a counter, so
// the figure does not depend on how fast the machine happens to be today. Benchmarks run in the order
// they are registered, so the baseline comes first.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

namespace qelbench {

// Wall time over the benchmark loop, divided by its iterations.
class Stopwatch {
public:
    Stopwatch() : m_start(std::chrono::steady_clock::now()) {}
    double SecondsPerIteration(const benchmark::State& state) const {
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - m_start;
        return state.iterations() ? spent.count() / static_cast<double>(state.iterations()) : 0.0;
    }

private:
    std::chrono::steady_clock::time_point m_start;
};

inline std::map<std::string, double>& Baselines() {
    static std::map<std::string, double> baselines;
    return baselines;
}

inline void RecordBaseline(const std::string& name, double secondsPerIteration) {
    Baselines()[name] = secondsPerIteration;
}

// Reports baseline time / own time under `counter`: above 1 is faster than the baseline. Nothing is
// reported when the baseline did not run (a filter left it out).
inline void ReportRatio(benchmark::State& state, const std::string& baseline, double secondsPerIteration,
                        const std::string& counter) {
    auto it = Baselines().find(baseline);
    if (it == Baselines().end() || secondsPerIteration <= 0.0) return;
    state.counters[counter] = it->second / secondsPerIteration;
}

}  // namespace qelbench
