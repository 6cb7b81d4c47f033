/*
 * Compresses a set of samples with both formats and checks that the streams decode to the same
 * bytes. Each stream goes through a reference decoder as well as the program's own, so an error
 * shared by compressor and decompressor cannot cancel out. Further tests fix the exact run-length
 * tokens, the form of an empty stream, the size of LZ77 output against an exhaustive parse, and
 * the speed on a map. The samples come from fixed seeds and are the same on each run.
 */
#include "ExhaustiveLz77.h"
#include "ReferenceDecoder.h"
#include "SampleMap.h"

#include "convert/CompressionKind.h"
#include "convert/Lz77Compressor.h"
#include "convert/Lz77Decompressor.h"
#include "convert/RunLengthCompressor.h"
#include "convert/RunLengthDecompressor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <random>
#include <string>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes the generator's raw output modulo the alphabet: the standard fixes the sequence of mt19937
// but not that of its distributions, so the data are equal on all platforms. An alphabet of 3
// gives bytes 0 to 2.
Bytes Random(std::size_t size, unsigned alphabet, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random() % alphabet);
    return bytes;
}

// Repeats a random pattern. The period is also the seed, so equal arguments give equal bytes; it
// must not be 0, as the index is taken modulo it.
Bytes Periodic(std::size_t size, std::size_t period)
{
    Bytes pattern = Random(period, 256, static_cast<unsigned>(period));
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = pattern[i % period];
    return bytes;
}

// Runs of every length around the limits of both formats' tokens.
Bytes RunsOfEveryLength()
{
    Bytes bytes;
    // The value is the length cut to a byte, so 256 becomes 0 and 257 becomes 1. Neighbouring runs
    // still differ and cannot join into a longer one.
    for (std::size_t length = 1; length <= 300; ++length) bytes.insert(bytes.end(), length, static_cast<std::uint8_t>(length));
    return bytes;
}

struct Sample {
    std::string name;
    Bytes bytes;
};

// An LZ77 copy reaches back at most 4096 bytes: period 4096 can just be copied, while 4097 lies
// one byte out of reach. The odd count of zeros leaves an incomplete last token or padding to deal
// with.
std::vector<Sample> Samples()
{
    return {
        {"one byte", {7}},
        {"two equal bytes", {7, 7}},
        {"zeros", Bytes(8192, 0)},
        {"odd count of zeros", Bytes(5001, 0)},
        {"two-byte pattern", Periodic(1000, 2)},
        {"ascending", Periodic(4000, 256)},
        {"random", Random(10000, 256, 1)},
        {"few symbols", Random(6000, 3, 2)},
        {"period at the window's edge", Periodic(12000, 4096)},
        {"period past the window", Periodic(12000, 4097)},
        {"runs of every length", RunsOfEveryLength()},
        {"64 x 64 map", test::SampleMap64()},
    };
}

// A stream's length is a multiple of 4, and what follows the last token is at most three zero
// bytes. The ASSERT comes before the subtraction, which would wrap around if the decoder had used
// more than there is.
void ExpectWholeStream(const Bytes& stream, const test::ReferenceDecoding& decoded)
{
    EXPECT_EQ(stream.size() % 4, 0u);
    ASSERT_LE(decoded.consumed, stream.size());
    EXPECT_LT(stream.size() - decoded.consumed, 4u);
    EXPECT_TRUE(std::all_of(stream.begin() + static_cast<std::ptrdiff_t>(decoded.consumed), stream.end(),
                            [](std::uint8_t b) { return b == 0; }));
}

TEST(CompressionRoundTrip, Lz77StreamsDecodeToTheDataWithoutDistanceOne)
{
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.name);
        const std::optional<Bytes> stream = CompressLz77(sample.bytes);
        ASSERT_TRUE(stream);
        const auto decoded = test::ReferenceDecodeLz77(*stream);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->bytes, sample.bytes);
        // The format allows copies from one byte back, but the compressor must not emit them; even
        // a stretch of zeros has to be copied from two or more back.
        EXPECT_NE(decoded->nearestDistance, 1u);
        ExpectWholeStream(*stream, *decoded);
        const DecompressResult own = DecompressLz77(*stream);
        EXPECT_EQ(own.status, DecompressStatus::Ok);
        EXPECT_EQ(own.bytes, sample.bytes);
        // Detection must recognise the compressor's own output, padding included.
        EXPECT_EQ(DetectCompression(*stream), CompressionKind::Lz77);
    }
}

TEST(CompressionRoundTrip, RunLengthStreamsDecodeToTheData)
{
    for (const Sample& sample : Samples()) {
        SCOPED_TRACE(sample.name);
        const std::optional<Bytes> stream = CompressRunLength(sample.bytes);
        ASSERT_TRUE(stream);
        const auto decoded = test::ReferenceDecodeRunLength(*stream);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->bytes, sample.bytes);
        ExpectWholeStream(*stream, *decoded);
        const DecompressResult own = DecompressRunLength(*stream);
        EXPECT_EQ(own.status, DecompressStatus::Ok);
        EXPECT_EQ(own.bytes, sample.bytes);
        EXPECT_EQ(DetectCompression(*stream), CompressionKind::RunLength);
    }
}

// A zero in the 24-bit size field announces a 32-bit size after it, so a size of 0 needs both
// fields: the type byte and seven zeros. Such a stream decodes without error to nothing, yet
// detection does not report it as compressed.
TEST(CompressionRoundTrip, EmptyDataTakeTheLongHeaderAndAreNoStreamToDetect)
{
    for (const auto& compress : {CompressLz77, CompressRunLength}) {
        const std::optional<Bytes> stream = compress({});
        ASSERT_TRUE(stream);
        ASSERT_EQ(stream->size(), 8u);
        EXPECT_TRUE(std::all_of(stream->begin() + 1, stream->end(), [](std::uint8_t b) { return b == 0; }));
        const DecompressResult result = Decompress(*stream);
        EXPECT_EQ(result.status, DecompressStatus::Ok);
        EXPECT_TRUE(result.bytes.empty());
        EXPECT_EQ(DetectCompression(*stream), CompressionKind::None);
    }
}

TEST(CompressionRoundTrip, RunLengthTakesRunsOfThreeOrMoreAsRuns)
{
    // 130 equal bytes are one run token, 131 a run and a copy of one.
    EXPECT_EQ(*CompressRunLength(Bytes(130, 9)), (Bytes{0x30, 130, 0, 0, 0xff, 9, 0, 0}));
    EXPECT_EQ(*CompressRunLength(Bytes(131, 9)), (Bytes{0x30, 131, 0, 0, 0xff, 9, 0x00, 9}));
    EXPECT_EQ(*CompressRunLength(Bytes{1, 2, 2, 2}), (Bytes{0x30, 4, 0, 0, 0x00, 1, 0x80, 2}));
}

// Within 3% of the smallest stream on a map, and within the flag byte and
// padding the bit costs cannot see on other data: the match finder misses
// nothing the exhaustive search finds.
TEST(CompressionRoundTrip, Lz77IsAsSmallAsTheExhaustiveParse)
{
    const Bytes map = test::SampleMap64();
    const std::size_t optimal = test::OptimalLz77Size(map);
    const std::size_t ours = CompressLz77(map)->size();
    // For any optimum above 133 bytes the next bound is the stricter one: at 1000 bytes this line
    // allows 1030 and the next 1004.
    EXPECT_LE(static_cast<double>(ours), 1.03 * static_cast<double>(optimal));
    EXPECT_LE(ours, optimal + 4);

    for (const Bytes& data : {Random(3000, 2, 5), Random(3000, 4, 6), Periodic(3000, 7), RunsOfEveryLength(),
                              Periodic(9000, 4096)}) {
        EXPECT_LE(CompressLz77(data)->size(), test::OptimalLz77Size(data) + 4);
    }
}

// Keeps the fastest of seven runs, since other load on the machine can only make a run slower.
double BestMilliseconds(const std::function<void()>& run)
{
    double best = 1e9;
    for (int k = 0; k < 7; ++k) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

TEST(CompressionRoundTrip, AMapCompressesAndDecompressesUnderAMillisecond)
{
#ifdef QUIL_SANITIZED
    // Returns from the test at once, so the limits below are not applied to instrumented builds.
    GTEST_SKIP() << "timing holds for uninstrumented code only";
#endif
    const Bytes map = test::SampleMap64();
    // Both streams are made before the timing starts, so decompression is measured alone.
    const Bytes lz = *CompressLz77(map);
    const Bytes rl = *CompressRunLength(map);
    EXPECT_LT(BestMilliseconds([&] { CompressLz77(map); }), 1.0);
    EXPECT_LT(BestMilliseconds([&] { DecompressLz77(lz); }), 1.0);
    EXPECT_LT(BestMilliseconds([&] { CompressRunLength(map); }), 1.0);
    EXPECT_LT(BestMilliseconds([&] { DecompressRunLength(rl); }), 1.0);
}

}  // namespace
}  // namespace quil
