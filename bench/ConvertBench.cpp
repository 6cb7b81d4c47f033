// The console compression of a realistic 64 x 64-cell map (8192 bytes) and
// the import of a 512 x 512 picture. The LZ77 benchmark also reports its
// stream's size against the exhaustive optimal parse of the tests
// (vs_optimal: 1.0 is as small as possible; the goal is at most 1.03).
#include <benchmark/benchmark.h>

#include "ExhaustiveLz77.h"
#include "SampleMap.h"
#include "SamplePictures.h"
#include "convert/ImageImport.h"
#include "convert/Lz77Compressor.h"
#include "convert/Lz77Decompressor.h"
#include "convert/RunLengthCompressor.h"
#include "convert/RunLengthDecompressor.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The first call builds the map and later calls return the same object, so the four map benchmarks
// all work on identical bytes.
const Bytes& Map()
{
    static const Bytes map = quil::test::SampleMap64();
    return map;
}

void Lz77Compress(benchmark::State& state)
{
    std::size_t size = 0;
    for (auto _ : state) {
        const auto stream = quil::CompressLz77(Map());
        size = stream->size();
        // Handing the pointer to the library makes the result count as used; otherwise the
        // compiler could drop work whose output nobody reads.
        benchmark::DoNotOptimize(stream->data());
    }
    // The library may call this function several times while it settles on an iteration count. The
    // static runs the exhaustive parse once per process, and its place after the loop keeps it out
    // of the measured time.
    static const std::size_t optimal = quil::test::OptimalLz77Size(Map());
    state.counters["bytes"] = static_cast<double>(size);
    state.counters["optimal_bytes"] = static_cast<double>(optimal);
    state.counters["vs_optimal"] = static_cast<double>(size) / static_cast<double>(optimal);
    // The rate counts uncompressed bytes, here and in the decompression benchmarks, so the two
    // directions compare directly: 1000 iterations count as 8,192,000 bytes however small the
    // stream is.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Map().size()));
}
BENCHMARK(Lz77Compress)->Unit(benchmark::kMicrosecond);

void Lz77Decompress(benchmark::State& state)
{
    // Compressed before the loop, so only decompression is timed. The dereference relies on the
    // compressor having returned a value.
    const Bytes stream = *quil::CompressLz77(Map());
    // The temporary result lives until the end of the full expression, so the pointer is still
    // valid while DoNotOptimize takes it.
    for (auto _ : state) benchmark::DoNotOptimize(quil::DecompressLz77(stream).bytes.data());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Map().size()));
}
BENCHMARK(Lz77Decompress)->Unit(benchmark::kMicrosecond);

void RunLengthCompress(benchmark::State& state)
{
    std::size_t size = 0;
    for (auto _ : state) {
        const auto stream = quil::CompressRunLength(Map());
        size = stream->size();
        benchmark::DoNotOptimize(stream->data());
    }
    state.counters["bytes"] = static_cast<double>(size);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Map().size()));
}
BENCHMARK(RunLengthCompress)->Unit(benchmark::kMicrosecond);

void RunLengthDecompress(benchmark::State& state)
{
    const Bytes stream = *quil::CompressRunLength(Map());
    for (auto _ : state) benchmark::DoNotOptimize(quil::DecompressRunLength(stream).bytes.data());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Map().size()));
}
BENCHMARK(RunLengthDecompress)->Unit(benchmark::kMicrosecond);

// 4096 cells, flips merged, 4BPP, colours fitted into banks.
void Import512(benchmark::State& state)
{
    const quil::SourcePicture picture = quil::test::LargePicture();
    quil::ImportCounts counts;
    for (auto _ : state) {
        const quil::ImportOutcome outcome = quil::ImportImage(picture, {});
        if (!outcome.ok()) state.SkipWithError(outcome.refusal->c_str());
        // The outcome ends with each iteration, so its counts are copied out; the counters show
        // those of the last import.
        counts = outcome.result.counts;
    }
    state.counters["tiles"] = counts.tiles;
    state.counters["merged"] = counts.merged;
    state.counters["banks"] = counts.banks;
}
BENCHMARK(Import512)->Unit(benchmark::kMillisecond);

}  // namespace
