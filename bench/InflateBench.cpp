// Raw inflate of four kinds of stream (text, filtered image rows,
// incompressible bytes, long repeats), each compressed by zlib at levels 1, 6
// and 9 and by libdeflate at level 12, beside zlib and libdeflate. QuilVsPeers
// decodes each stream with all three in turn within one run and reports the
// time ratios, so that a busy machine slows every side alike.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "BestTime.h"
#include "png/Inflate.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// About 2 MB of words, spaces and line breaks.
Bytes textLike()
{
    static const char* const words[] = {
        "tile", "map", "palette", "entry", "the", "of", "background", "flip", "and", "a",
        "screen", "8x8", "ROM", "offset", "pointer", "Emerald", "layer", "scroll", "to", "is"};
    std::mt19937 random(1);
    Bytes bytes;
    while (bytes.size() < 2'000'000) {
        const std::string word = words[random() % std::size(words)];
        bytes.insert(bytes.end(), word.begin(), word.end());
        bytes.push_back(random() % 11 == 0 ? '\n' : ' ');
    }
    return bytes;
}

// A 1024 x 1024 RGB picture (gradients, a checkerboard, some noise) as the
// filtered rows a PNG encoder compresses: about 3 MB.
Bytes imageLike()
{
    std::mt19937 random(2);
    const int size = 1024;
    Bytes bytes;
    bytes.reserve(size * (size * 3 + 1));
    for (int y = 0; y < size; ++y) {
        bytes.push_back(1);  // Sub filter
        std::uint8_t previous[3] = {0, 0, 0};
        for (int x = 0; x < size; ++x) {
            const bool light = ((x / 64) + (y / 64)) % 2 == 0;
            const std::uint8_t pixel[3] = {
                static_cast<std::uint8_t>(light ? 220 : x / 4),
                static_cast<std::uint8_t>(y / 4 + (random() % 3)),
                static_cast<std::uint8_t>(((x ^ y) & 0x20) ? 40 : 160)};
            for (int c = 0; c < 3; ++c) {
                bytes.push_back(static_cast<std::uint8_t>(pixel[c] - previous[c]));
                previous[c] = pixel[c];
            }
        }
    }
    return bytes;
}

// About 2 MB that no compressor can shrink: zlib sends them as stored blocks.
Bytes incompressible()
{
    std::mt19937_64 random(3);
    Bytes bytes(2'000'000);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(random() >> 56);
    return bytes;
}

// About 2 MB of long runs and long repeats of a few short patterns: nearly
// every symbol is a match of the longest lengths.
Bytes longRepeats()
{
    std::mt19937 random(4);
    Bytes bytes;
    while (bytes.size() < 2'000'000) {
        const std::size_t run = 1000 + random() % 5000;
        const std::size_t period = 1 + random() % 40;
        Bytes pattern(period);
        for (auto& byte : pattern)
            byte = static_cast<std::uint8_t>(random());
        for (std::size_t i = 0; i < run; ++i)
            bytes.push_back(pattern[i % period]);
    }
    return bytes;
}

enum Kind { Text, Image, Incompressible, Repeats };
constexpr int kLibdeflateLevel12 = 12;

Bytes original(int kind)
{
    switch (kind) {
    case Text: return textLike();
    case Image: return imageLike();
    case Incompressible: return incompressible();
    default: return longRepeats();
    }
}

Bytes libdeflateCompress(const Bytes& input, int level)
{
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
    Bytes output(libdeflate_deflate_compress_bound(compressor, input.size()));
    const std::size_t size =
        libdeflate_deflate_compress(compressor, input.data(), input.size(), output.data(), output.size());
    libdeflate_free_compressor(compressor);
    if (size == 0)
        throw std::runtime_error("libdeflate_deflate_compress");
    output.resize(size);
    return output;
}

Bytes rawDeflate(const Bytes& input, int level)
{
    if (level == kLibdeflateLevel12)
        return libdeflateCompress(input, level);
    z_stream stream{};
    if (deflateInit2(&stream, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    Bytes output(deflateBound(&stream, input.size()));
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
        throw std::runtime_error("deflate");
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

struct Stream {
    Bytes original;
    Bytes compressed;
};

// Level 12 is libdeflate's; the others are zlib's.
const Stream& stream(int kind, int level)
{
    static std::map<std::pair<int, int>, Stream> streams;
    auto found = streams.find({kind, level});
    if (found == streams.end()) {
        Bytes bytes = original(kind);
        Bytes compressed = rawDeflate(bytes, level);
        found = streams.emplace(std::make_pair(kind, level), Stream{std::move(bytes), std::move(compressed)}).first;
    }
    return found->second;
}

void describe(benchmark::State& state, const Stream& s)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.original.size()));
    state.counters["ratio"] = static_cast<double>(s.original.size()) / s.compressed.size();
}

const Stream& streamOf(const benchmark::State& state)
{
    return stream(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

// Each decoder as the PNG loader would call it: quil's hands back a buffer it
// allocates, the peers write into a buffer given to them.
bool quilInflate(quil::Inflater& inflater, const Stream& s)
{
    quil::ByteBuffer output;
    const bool ok =
        inflater.Inflate(s.compressed, static_cast<std::int32_t>(s.original.size()), output) == quil::InflateOK;
    benchmark::DoNotOptimize(output.data());
    return ok && output.size() == s.original.size();
}

bool zlibInflate(const Stream& s, Bytes& output)
{
    z_stream z{};
    inflateInit2(&z, -15);
    z.next_in = const_cast<Bytef*>(s.compressed.data());
    z.avail_in = static_cast<uInt>(s.compressed.size());
    z.next_out = output.data();
    z.avail_out = static_cast<uInt>(output.size());
    const bool ok = inflate(&z, Z_FINISH) == Z_STREAM_END;
    inflateEnd(&z);
    benchmark::DoNotOptimize(output.data());
    return ok;
}

bool libdeflateInflate(libdeflate_decompressor* decompressor, const Stream& s, Bytes& output)
{
    const bool ok = libdeflate_deflate_decompress(decompressor, s.compressed.data(), s.compressed.size(),
                                                  output.data(), output.size(), nullptr) == LIBDEFLATE_SUCCESS;
    benchmark::DoNotOptimize(output.data());
    return ok;
}

void BM_Quil(benchmark::State& state)
{
    const Stream& s = streamOf(state);
    quil::Inflater inflater;
    Bytes check = s.compressed;
    if (inflater.Inflate(check, static_cast<std::int32_t>(s.original.size())) != quil::InflateOK ||
        check != s.original)
        state.SkipWithError("wrong output");
    for (auto _ : state)
        quilInflate(inflater, s);
    describe(state, s);
}

void BM_Zlib(benchmark::State& state)
{
    const Stream& s = streamOf(state);
    Bytes output(s.original.size());
    for (auto _ : state)
        if (!zlibInflate(s, output))
            state.SkipWithError("zlib failed");
    describe(state, s);
}

void BM_Libdeflate(benchmark::State& state)
{
    const Stream& s = streamOf(state);
    Bytes output(s.original.size());
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    for (auto _ : state)
        if (!libdeflateInflate(decompressor, s, output))
            state.SkipWithError("libdeflate failed");
    libdeflate_free_decompressor(decompressor);
    describe(state, s);
}

// One iteration decodes the stream with each decoder, each into its own
// output, in an order that rotates from one iteration to the next, so that no
// decoder always finds the caches as the same other one left them. The
// counters are quil's time over each peer's, the best of each kept.
void BM_QuilVsPeers(benchmark::State& state)
{
    const Stream& s = streamOf(state);
    quil::Inflater inflater;
    Bytes zlibOutput(s.original.size());
    Bytes libdeflateOutput(s.original.size());
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    double quilBest = 1e9, zlibBest = 1e9, libdeflateBest = 1e9;
    const std::function<bool()> decoders[] = {
        [&] { return quil::bench::TimedBest(quilBest, [&] { return quilInflate(inflater, s); }); },
        [&] { return quil::bench::TimedBest(zlibBest, [&] { return zlibInflate(s, zlibOutput); }); },
        [&] {
            return quil::bench::TimedBest(libdeflateBest,
                                          [&] { return libdeflateInflate(decompressor, s, libdeflateOutput); });
        },
    };
    std::size_t first = 0;
    for (auto _ : state) {
        bool ok = true;
        for (std::size_t i = 0; i < std::size(decoders); ++i)
            ok = decoders[(first + i) % std::size(decoders)]() && ok;
        first = (first + 1) % std::size(decoders);
        if (!ok)
            state.SkipWithError("a decoder failed");
    }
    libdeflate_free_decompressor(decompressor);
    state.counters["quil_us"] = quilBest * 1e6;
    state.counters["libdeflate_us"] = libdeflateBest * 1e6;
    state.counters["vs_zlib"] = quilBest / zlibBest;
    state.counters["vs_libdeflate"] = quilBest / libdeflateBest;
    state.counters["ratio"] = static_cast<double>(s.original.size()) / s.compressed.size();
}

void streams(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"kind", "level"});
    for (int kind : {Text, Image, Incompressible, Repeats})
        for (int level : {1, 6, 9, kLibdeflateLevel12})
            b->Args({kind, level});
}

BENCHMARK(BM_QuilVsPeers)->Apply(streams)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Quil)->Apply(streams)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zlib)->Apply(streams)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Libdeflate)->Apply(streams)->Unit(benchmark::kMicrosecond);

}  // namespace

