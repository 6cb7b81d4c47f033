#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

Bytes rawDeflate(const Bytes& input, int level)
{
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

// kind 0: text, 1: image.
const Stream& stream(int kind, int level)
{
    static std::map<std::pair<int, int>, Stream> streams;
    auto found = streams.find({kind, level});
    if (found == streams.end()) {
        Bytes original = kind == 0 ? textLike() : imageLike();
        Bytes compressed = rawDeflate(original, level);
        found = streams.emplace(std::make_pair(kind, level),
                                Stream{std::move(original), std::move(compressed)}).first;
    }
    return found->second;
}

void describe(benchmark::State& state, const Stream& s)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.original.size()));
    state.counters["ratio"] = static_cast<double>(s.original.size()) / s.compressed.size();
}

void BM_Quil(benchmark::State& state)
{
    const Stream& s = stream(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const auto expected = static_cast<std::int32_t>(s.original.size());
    quil::Inflater inflater;
    Bytes check = s.compressed;
    if (inflater.Inflate(check, expected) != quil::InflateOK || check != s.original)
        state.SkipWithError("wrong output");
    for (auto _ : state) {
        Bytes data = s.compressed;
        inflater.Inflate(data, expected);
        benchmark::DoNotOptimize(data.data());
    }
    describe(state, s);
}

void BM_Zlib(benchmark::State& state)
{
    const Stream& s = stream(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Bytes output(s.original.size());
    for (auto _ : state) {
        z_stream z{};
        inflateInit2(&z, -15);
        z.next_in = const_cast<Bytef*>(s.compressed.data());
        z.avail_in = static_cast<uInt>(s.compressed.size());
        z.next_out = output.data();
        z.avail_out = static_cast<uInt>(output.size());
        if (inflate(&z, Z_FINISH) != Z_STREAM_END)
            state.SkipWithError("zlib failed");
        inflateEnd(&z);
        benchmark::DoNotOptimize(output.data());
    }
    describe(state, s);
}

void BM_Libdeflate(benchmark::State& state)
{
    const Stream& s = stream(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Bytes output(s.original.size());
    libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
    for (auto _ : state) {
        if (libdeflate_deflate_decompress(decompressor, s.compressed.data(), s.compressed.size(),
                                          output.data(), output.size(), nullptr) != LIBDEFLATE_SUCCESS)
            state.SkipWithError("libdeflate failed");
        benchmark::DoNotOptimize(output.data());
    }
    libdeflate_free_decompressor(decompressor);
    describe(state, s);
}

void streams(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"image", "level"});
    for (int kind : {0, 1})
        for (int level : {1, 6, 9})
            b->Args({kind, level});
}

BENCHMARK(BM_Quil)->Apply(streams);
BENCHMARK(BM_Zlib)->Apply(streams);
BENCHMARK(BM_Libdeflate)->Apply(streams);

}  // namespace

