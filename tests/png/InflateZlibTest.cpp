#include <gtest/gtest.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "png/Inflate.h"

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes randomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    Bytes bytes(size);
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(random());
    return bytes;
}

Bytes textLike(std::size_t size, unsigned seed)
{
    static const char* const words[] = {"tile", "map", "palette", "entry", "the", "of",
                                        "background", "flip", "a", "screen", "8x8", "ROM"};
    std::mt19937 random(seed);
    Bytes bytes;
    while (bytes.size() < size) {
        const std::string word = words[random() % std::size(words)];
        bytes.insert(bytes.end(), word.begin(), word.end());
        bytes.push_back(random() % 9 == 0 ? '\n' : ' ');
    }
    bytes.resize(size);
    return bytes;
}

// Rows of a synthetic RGB picture after the PNG "Sub" filter, each led by its
// filter byte, as a PNG encoder would hand them to deflate.
Bytes imageLike(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    const std::size_t width = 300;
    Bytes bytes;
    for (std::size_t y = 0; bytes.size() < size; ++y) {
        bytes.push_back(1);
        std::uint8_t previous[3] = {0, 0, 0};
        for (std::size_t x = 0; x < width; ++x) {
            const bool inSquare = (x / 40 + y / 40) % 2 == 0;
            const std::uint8_t pixel[3] = {
                static_cast<std::uint8_t>(inSquare ? 200 : x),
                static_cast<std::uint8_t>(y + (random() % 4)),
                static_cast<std::uint8_t>((x * y) >> 6)};
            for (int c = 0; c < 3; ++c) {
                bytes.push_back(static_cast<std::uint8_t>(pixel[c] - previous[c]));
                previous[c] = pixel[c];
            }
        }
    }
    bytes.resize(size);
    return bytes;
}

Bytes zeros(std::size_t size, unsigned) { return Bytes(size, 0); }

// Text, noise, text: encoders store the noise, so stored blocks follow and
// precede compressed ones.
Bytes mixed(std::size_t size, unsigned seed)
{
    Bytes bytes = textLike(size / 3, seed);
    const Bytes noise = randomBytes(size / 3, seed);
    const Bytes tail = textLike(size / 3, seed + 1);
    bytes.insert(bytes.end(), noise.begin(), noise.end());
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    return bytes;
}

struct Sample {
    const char* name;
    Bytes (*make)(std::size_t, unsigned);
    std::size_t size;
};

const Sample kSamples[] = {
    {"random", randomBytes, 70000},   {"text", textLike, 120000}, {"image", imageLike, 150000},
    {"zeros", zeros, 100000},         {"mixed", mixed, 150000},   {"empty", zeros, 0},
    {"one byte", randomBytes, 1},
    {"short text", textLike, 300},
};

struct Strategy {
    const char* name;
    int value;
};

const Strategy kStrategies[] = {
    {"default", Z_DEFAULT_STRATEGY}, {"filtered", Z_FILTERED}, {"huffman only", Z_HUFFMAN_ONLY},
    {"rle", Z_RLE},                  {"fixed", Z_FIXED},
};

// A raw deflate stream (no zlib header) written by zlib.
Bytes zlibDeflate(const Bytes& input, int level, int strategy, int memLevel = 8)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, level, Z_DEFLATED, -15, memLevel, strategy), Z_OK);
    Bytes output(deflateBound(&stream, input.size()) + 16);
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    output.resize(stream.total_out);
    deflateEnd(&stream);
    return output;
}

Bytes libdeflateCompress(const Bytes& input, int level)
{
    libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
    Bytes output(libdeflate_deflate_compress_bound(compressor, input.size()));
    output.resize(libdeflate_deflate_compress(compressor, input.data(), input.size(),
                                              output.data(), output.size()));
    libdeflate_free_compressor(compressor);
    return output;
}

std::int32_t expectedSize(const Bytes& original) { return static_cast<std::int32_t>(original.size()); }

// One object decodes every stream, as one loader object would, so fixed
// tables built for an earlier stream must serve the later ones.
TEST(InflateAgainstZlib, DecodesEveryLevelAndStrategy)
{
    Inflater inflater;
    for (const Sample& sample : kSamples) {
        const Bytes original = sample.make(sample.size, 7);
        for (const Strategy& strategy : kStrategies) {
            for (int level = 0; level <= 9; ++level) {
                SCOPED_TRACE(std::string(sample.name) + ", " + strategy.name + ", level " +
                             std::to_string(level));
                Bytes data = zlibDeflate(original, level, strategy.value);
                ASSERT_EQ(inflater.Inflate(data, expectedSize(original)), InflateOK);
                ASSERT_EQ(data, original);
            }
        }
    }
}

TEST(InflateAgainstZlib, DecodesSmallBlocksAndLibdeflateStreams)
{
    Inflater inflater;
    for (const Sample& sample : kSamples) {
        const Bytes original = sample.make(sample.size, 11);
        for (int level = 1; level <= 12; ++level) {
            SCOPED_TRACE(std::string(sample.name) + ", libdeflate level " + std::to_string(level));
            Bytes data = libdeflateCompress(original, level);
            ASSERT_EQ(inflater.Inflate(data, expectedSize(original)), InflateOK);
            ASSERT_EQ(data, original);
        }
        // memLevel 1 makes zlib end blocks early, so streams hold many blocks.
        SCOPED_TRACE(std::string(sample.name) + ", zlib memLevel 1");
        Bytes data = zlibDeflate(original, 6, Z_DEFAULT_STRATEGY, 1);
        ASSERT_EQ(inflater.Inflate(data, expectedSize(original)), InflateOK);
        ASSERT_EQ(data, original);
    }
}

// The output never holds more than expected + 100 bytes; a compressed
// stream cut there is no failure.
TEST(InflateAgainstZlib, CutsOutputAtExpectedPlusHundred)
{
    const Bytes original = textLike(100000, 3);
    const auto size = expectedSize(original);
    const std::int32_t expectations[] = {-500, -100, -99, 0, 1, 5000, size - 101, size - 100, size - 99};
    Inflater inflater;
    for (const Strategy& strategy : kStrategies) {
        for (int level : {1, 6, 9}) {
            const Bytes compressed = zlibDeflate(original, level, strategy.value);
            for (std::int32_t expected : expectations) {
                SCOPED_TRACE(std::string(strategy.name) + ", level " + std::to_string(level) +
                             ", expected " + std::to_string(expected));
                const auto kept = static_cast<std::size_t>(std::clamp(expected + 100, 0, size));
                Bytes data = compressed;
                ASSERT_EQ(inflater.Inflate(data, expected), InflateOK);
                ASSERT_EQ(data, Bytes(original.begin(), original.begin() + kept));
            }
        }
    }
}

// Whatever byte the input ends at, decoding fails and hands back a prefix of
// the original: nothing is invented from missing bits.
TEST(InflateAgainstZlib, TruncatedStreamsFailWithPrefixOfOutput)
{
    const Bytes text = textLike(6000, 5);
    struct Case {
        const char* name;
        Bytes compressed;
    };
    const Case cases[] = {
        {"dynamic", zlibDeflate(text, 9, Z_DEFAULT_STRATEGY)},
        {"fixed", zlibDeflate(text, 9, Z_FIXED)},
        {"stored", zlibDeflate(randomBytes(3000, 1), 0, Z_DEFAULT_STRATEGY)},
        {"stored and dynamic", zlibDeflate(text, 6, Z_DEFAULT_STRATEGY, 1)},
    };
    Inflater inflater;
    for (const Case& c : cases) {
        Bytes full = c.compressed;
        ASSERT_EQ(inflater.Inflate(full, 10000), InflateOK);
        for (std::size_t cut = 0; cut < c.compressed.size(); ++cut) {
            SCOPED_TRACE(std::string(c.name) + ", cut at " + std::to_string(cut));
            Bytes data(c.compressed.begin(), c.compressed.begin() + cut);
            ASSERT_EQ(inflater.Inflate(data, 10000), InflateFailed);
            ASSERT_LE(data.size(), full.size());
            ASSERT_TRUE(std::equal(data.begin(), data.end(), full.begin()));
        }
    }
}

// Streams whose output ends at every size from 0 to 700 bytes, so that the
// fast loop's output margin (a few hundred bytes) and its input margin
// (29 bytes) are met just inside and just outside, stored blocks end exactly
// at the output's limit, and both calls agree.
TEST(InflateAgainstZlib, EveryEndAroundTheFastLoopsMargins)
{
    Inflater inflater;
    for (std::size_t size = 0; size <= 700; ++size) {
        const Bytes originals[] = {textLike(size, 3), randomBytes(size, 4), imageLike(size, 5), zeros(size, 6)};
        for (const Bytes& original : originals) {
            for (int level : {0, 1, 9}) {
                SCOPED_TRACE("size " + std::to_string(size) + ", level " + std::to_string(level));
                const Bytes compressed = zlibDeflate(original, level, Z_DEFAULT_STRATEGY);
                ByteBuffer decoded;
                ASSERT_EQ(inflater.Inflate(compressed, expectedSize(original), decoded), InflateOK);
                ASSERT_TRUE(std::equal(decoded.bytes().begin(), decoded.bytes().end(), original.begin(),
                                       original.end()));
                // A limit of exactly the output's size, then one byte less.
                Bytes data = compressed;
                ASSERT_EQ(inflater.Inflate(data, expectedSize(original) - 100), InflateOK);
                ASSERT_EQ(data, original);
                if (size == 0)
                    continue;
                data = compressed;
                const std::int32_t result = inflater.Inflate(data, expectedSize(original) - 101);
                ASSERT_EQ(data, Bytes(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(data.size())));
                ASSERT_LT(data.size(), original.size());
                // A stored block that no longer fits is refused; a compressed one is cut.
                // Outputs this small are one block, whose type is in bits 1-2.
                const bool stored = ((compressed[0] >> 1) & 3) == 0;
                ASSERT_EQ(result, stored ? InflateFailed : InflateOK);
            }
        }
    }
}

// Every match distance from 1 to 40, and those around where far matches are
// copied in wider chunks, with matches of every length up to the longest: a
// few random bytes repeated, at every offset into the output.
TEST(InflateAgainstZlib, EveryShortDistanceAndLength)
{
    Inflater inflater;
    std::mt19937 random(8);
    std::vector<std::size_t> distances;
    for (std::size_t distance = 1; distance <= 40; ++distance)
        distances.push_back(distance);
    distances.insert(distances.end(), {511, 512, 513, 1000});
    for (std::size_t distance : distances) {
        for (std::size_t lead = 0; lead < 20; lead += 7) {
            Bytes original = randomBytes(lead + distance, static_cast<unsigned>(distance * 31 + lead));
            // Runs of every length from 3 to 300, each broken by a random byte.
            for (std::size_t run = 3; run <= 300; run += 1 + run / 16) {
                for (std::size_t i = 0; i < run; ++i)
                    original.push_back(original[original.size() - distance]);
                original.push_back(static_cast<std::uint8_t>(random()));
            }
            for (int level : {1, 9}) {
                SCOPED_TRACE("distance " + std::to_string(distance) + ", lead " + std::to_string(lead) +
                             ", level " + std::to_string(level));
                Bytes data = zlibDeflate(original, level, Z_DEFAULT_STRATEGY);
                ASSERT_EQ(inflater.Inflate(data, expectedSize(original)), InflateOK);
                ASSERT_EQ(data, original);
            }
        }
    }
}

}  // namespace
}  // namespace quil
