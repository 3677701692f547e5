// Packing and unpacking a 64 KiB document in packed text, against zlib's own level-6 deflate and inflate of
// the same bytes in the same run. The goals: packing and unpacking each at least half as fast as the bare
// deflate or inflate ("vs_deflate", "vs_inflate" of 0.5 or more).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "Ratio.h"
#include "data/Util.h"

namespace {

constexpr const char* kKey = "BenchKey000001";

// A table-like document of 64 KiB: rows of attributes with repeating names and varying numbers.
const std::string& Document() {
    static const std::string doc = [] {
        std::string d = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Enemies>\r\n";
        for (int i = 0; d.size() < 64 * 1024 - 128; ++i)
            d += "\t<Enemy type=\"" + std::to_string(i % 32) + "\" hp=\"" +
                 std::to_string(100 + i * 7 % 900) + "\" damage=\"" + std::to_string(i % 50) + "-" +
                 std::to_string(i % 50 + 10) + "\" speed=\"" + std::to_string(1 + i % 5) +
                 ".5\" name=\"Zombie_" + std::to_string(i) + "\" />\r\n";
        d += "</Enemies>";
        d.resize(64 * 1024, ' ');
        return d;
    }();
    return doc;
}

void BM_ZlibDeflateLevel6(benchmark::State& state) {
    const std::string& doc = Document();
    std::vector<Bytef> out(compressBound(static_cast<uLong>(doc.size())));
    qelbench::Stopwatch watch;
    for (auto _ : state) {
        uLongf size = static_cast<uLongf>(out.size());
        compress2(out.data(), &size, reinterpret_cast<const Bytef*>(doc.data()),
                  static_cast<uLong>(doc.size()), 6);
        benchmark::DoNotOptimize(out.data());
    }
    qelbench::RecordBaseline("deflate", watch.SecondsPerIteration(state));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_ZlibDeflateLevel6);

// The same document deflated once, then inflated into a buffer of the right size: zlib alone.
void BM_ZlibInflate(benchmark::State& state) {
    const std::string& doc = Document();
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(doc.size())));
    uLongf packedSize = static_cast<uLongf>(packed.size());
    compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(doc.data()),
              static_cast<uLong>(doc.size()), 6);
    std::vector<Bytef> out(doc.size());
    qelbench::Stopwatch watch;
    for (auto _ : state) {
        uLongf size = static_cast<uLongf>(out.size());
        uncompress(out.data(), &size, packed.data(), packedSize);
        benchmark::DoNotOptimize(out.data());
    }
    qelbench::RecordBaseline("inflate", watch.SecondsPerIteration(state));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_ZlibInflate);

void BM_PackText(benchmark::State& state) {
    const std::string& doc = Document();
    qelbench::Stopwatch watch;
    for (auto _ : state) {
        std::string packed = VornQel::Util::PackText(doc, kKey);
        benchmark::DoNotOptimize(packed);
    }
    qelbench::ReportRatio(state, "deflate", watch.SecondsPerIteration(state), "vs_deflate");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_PackText);

void BM_UnpackText(benchmark::State& state) {
    const std::string& doc = Document();
    const std::string packed = VornQel::Util::PackText(doc, kKey);
    qelbench::Stopwatch watch;
    for (auto _ : state) {
        std::string plain = VornQel::Util::UnpackText(packed, kKey);
        benchmark::DoNotOptimize(plain);
    }
    qelbench::ReportRatio(state, "inflate", watch.SecondsPerIteration(state), "vs_inflate");
    if (VornQel::Util::UnpackText(packed, kKey) != doc)
        state.SkipWithError("round trip changed the document");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * doc.size()));
}
BENCHMARK(BM_UnpackText);

}  // namespace
