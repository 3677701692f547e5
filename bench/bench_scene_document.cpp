// Building a scene document, from a small one to one of about 400 KB. The goal: time grows linearly
// with the document (the fitted complexity reads O(N), and the per-object time stays flat from the
// smallest size to the largest), so a large scene never stalls the load.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDocument.h"
#include "engine/core/Runtime.h"

namespace {

// `objects` objects, one per line, in groups of ten under a parent, as scene documents are laid out.
std::string Scene(int objects) {
    std::string doc = "<Scene>\n";
    for (int i = 0; i < objects; ++i) {
        if (i % 10 == 0) doc += "  <Object name=\"Group" + std::to_string(i / 10) + "\">\n";
        doc += "    <Object name=\"Prop" + std::to_string(i) + "\" position=\"" + std::to_string(i % 97) +
               " 0 " + std::to_string(i % 89) + "\" rotation=\"0 90 0\" layer=\"3\" tag=\"Prop\"/>\n";
        if (i % 10 == 9 || i + 1 == objects) doc += "  </Object>\n";
    }
    return doc + "</Scene>\n";
}

void BuildScene(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const std::string doc = Scene(objects);
    for (auto _ : state) {
        std::vector<engine::SceneObject*> made;
        std::string error;
        if (!engine::AssetDocument::Build("Bench", doc, engine::Runtime::ActiveScene(), made, error))
            state.SkipWithError(error.c_str());
        state.PauseTiming();
        engine::Runtime::Reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(objects);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
    state.counters["time_per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BuildScene)
    ->RangeMultiplier(4)
    ->Range(64, 4096)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
