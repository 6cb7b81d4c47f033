/*
 * Runs Inflater over hand-written streams, mostly stored and fixed-code blocks, plus one dynamic
 * block built from the longest codes. DeflateWriter lays down the bits, the local inflate helper
 * decodes a copy, and each test compares the outcome with bytes worked out separately. Together
 * the tests settle which faults end decoding, which are only noted, how much output survives, and
 * how distances and lengths beyond plain deflate are read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DeflateWriter.h"
#include "InflateRecordingReporter.h"
#include "png/Inflate.h"

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;
using test::DeflateWriter;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Writes `text` as literals of the fixed code.
void fixedLiterals(DeflateWriter& writer, const std::string& text)
{
    for (unsigned char c : text)
        writer.fixedLiteralLength(c);
}

struct Outcome {
    std::int32_t result;
    Bytes data;
    std::vector<std::string> messages;
};

// Inflate overwrites its argument, so passing a copy lets a test decode one stream again with
// another limit or switch.
Outcome inflate(Bytes data, std::int32_t expected = 1000, bool deflate64Lengths = false)
{
    test::InflateRecordingReporter reporter;
    Inflater inflater(&reporter);
    const std::int32_t result = inflater.Inflate(data, expected, deflate64Lengths);
    return {result, data, reporter.messages};
}

// Bytes after the final block are ignored. With 100 added, an expected size of -100 gives a limit
// of 0 and -5000 a negative one, and an empty block passes under both.
TEST(InflateStoredBlocks, EmptyFinalBlockGivesEmptyOutput)
{
    struct Case {
        Bytes trailer;
        std::int32_t expected;
    };
    for (const Case& c : {Case{{}, 0}, Case{{0, 0, 0, 1}, 0}, Case{{}, -100}, Case{{}, -5000}}) {
        DeflateWriter writer;
        writer.storedBlock(true, {});
        Bytes stream = writer.finish();
        stream.insert(stream.end(), c.trailer.begin(), c.trailer.end());
        const Outcome outcome = inflate(stream, c.expected);
        EXPECT_EQ(outcome.result, InflateOK);
        EXPECT_TRUE(outcome.data.empty());
    }
}

// The complement of length 3 is 0xFFFC, so 0x1234 does not match. The three bytes are copied all
// the same, the next block is decoded, and the mismatch is still the final result.
TEST(InflateStoredBlocks, LengthMismatchKeepsDataAndGoesOn)
{
    DeflateWriter writer;
    writer.storedBlock(false, bytesOf("abc"), 0x1234);
    writer.blockHeader(true, 1);
    fixedLiterals(writer, "de");
    writer.fixedLiteralLength(256);
    const Outcome outcome = inflate(writer.finish());
    EXPECT_EQ(outcome.result, InflateLengthMismatch);
    EXPECT_EQ(outcome.data, bytesOf("abcde"));
}

TEST(InflateStoredBlocks, BlockBeyondInputOrOutputIsNotCopied)
{
    DeflateWriter writer;
    writer.storedBlock(false, bytesOf("first"));
    writer.storedBlock(true, Bytes(200, 'x'));
    const Bytes stream = writer.finish();

    const Outcome cutInput = inflate(Bytes(stream.begin(), stream.end() - 1));
    EXPECT_EQ(cutInput.result, InflateFailed);
    EXPECT_EQ(cutInput.data, bytesOf("first"));

    // The limit is 10 + 100 = 110 bytes, and 5 + 200 = 205 exceed it. A stored block is copied
    // whole or not at all, so none of it appears.
    const Outcome tooLong = inflate(stream, 10);
    EXPECT_EQ(tooLong.result, InflateFailed);
    EXPECT_EQ(tooLong.data, bytesOf("first"));
}

// Deflate gives block type 3 no meaning. The output of the block before it is kept, and no message
// is shown because no table was being built.
TEST(InflateBlocks, ReservedBlockTypeAfterValidBlockFails)
{
    DeflateWriter writer;
    writer.blockHeader(false, 1);
    fixedLiterals(writer, "ok");
    writer.fixedLiteralLength(256);
    writer.blockHeader(true, 3);
    const Outcome outcome = inflate(writer.finish());
    EXPECT_EQ(outcome.result, InflateFailed);
    EXPECT_EQ(outcome.data, bytesOf("ok"));
    EXPECT_TRUE(outcome.messages.empty());
}

struct MatchCase {
    const char* name;
    std::function<void(DeflateWriter&)> write;
    std::int32_t result;
    Bytes output;
};

// Bytes to reach back into from 32768 bytes and further, past the window of
// plain deflate.
Bytes longStoredPrefix()
{
    Bytes prefix(32769);
    // i * 7 alone would repeat every 256 bytes. Adding i / 251 makes bytes 256 apart differ, so a
    // copy from there would show.
    for (std::size_t i = 0; i < prefix.size(); ++i)
        prefix[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return prefix;
}

TEST(InflateMatches, CopiesAsTheCodesSay)
{
    const MatchCase cases[] = {
        {"distance 1 repeats the last byte",
         [](DeflateWriter& w) {
             w.fixedLiteralLength('A');
             w.fixedLiteralLength(264);  // length 10
             w.fixedDistance(0);
         },
         InflateOK, Bytes(11, 'A')},
        {"overlapping copy repeats a pattern",
         [](DeflateWriter& w) {
             fixedLiterals(w, "xyz");
             // Only three bytes exist when the copy starts, so it goes on to read bytes it has
             // just written. The result is 3 + 10 = 13 bytes long.
             w.fixedLiteralLength(257 + 7);  // length 10
             w.fixedDistance(2);             // distance 3
         },
         InflateOK, bytesOf("xyzxyzxyzxyzx")},
        {"distance before the output start fails",
         [](DeflateWriter& w) {
             w.fixedLiteralLength('a');
             w.fixedLiteralLength(257);  // length 3
             w.fixedDistance(1);         // distance 2
         },
         InflateFailed, bytesOf("a")},
        {"length symbols 286 and 287 copy nothing",
         [](DeflateWriter& w) {
             w.fixedLiteralLength('a');
             // The distance code and its 13 extra bits still have to be read, or 'b' would be
             // decoded from the wrong bits. The distance, 24577 with only one byte written, is no
             // failure here.
             w.fixedLiteralLength(286);
             w.fixedDistance(29);
             w.bits(0, 13);
             w.fixedLiteralLength(287);
             w.fixedDistance(0);
             w.fixedLiteralLength('b');
         },
         InflateOK, bytesOf("ab")},
    };
    for (const MatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeflateWriter writer;
        writer.blockHeader(true, 1);
        c.write(writer);
        writer.fixedLiteralLength(256);
        const Outcome outcome = inflate(writer.finish());
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.data, c.output);
    }
}

TEST(InflateMatches, DistanceCodes30And31ReachBeyond32K)
{
    const Bytes prefix = longStoredPrefix();
    struct Case {
        unsigned code;
        unsigned extra;
        std::size_t distance;
    };
    // Code 29 ends at 24577 + 8191 = 32768 and code 30 starts at 32769. Its 14 extra bits span
    // 16384 distances, so code 31 starts at 32769 + 16384 = 49153.
    for (const Case& c : {Case{30, 0, 32769}, Case{29, 8191, 32768}, Case{31, 0, 49153}}) {
        SCOPED_TRACE(c.code);
        Bytes filler = prefix;
        // For code 31 this pads the prefix with zeros to 49153 bytes, so the distance still lands
        // inside the output.
        filler.resize(std::max<std::size_t>(prefix.size(), c.distance));
        DeflateWriter writer;
        for (std::size_t at = 0; at < filler.size(); at += 65535)
            writer.storedBlock(false, Bytes(filler.begin() + at,
                                            filler.begin() + std::min(filler.size(), at + 65535)));
        writer.blockHeader(true, 1);
        writer.fixedLiteralLength(258);  // length 4
        writer.fixedDistance(c.code);
        writer.bits(c.extra, c.code < 30 ? 13 : 14);
        writer.fixedLiteralLength(256);
        Bytes expected = filler;
        const std::size_t from = filler.size() - c.distance;
        expected.insert(expected.end(), filler.begin() + from, filler.begin() + from + 4);
        const Outcome outcome = inflate(writer.finish(), 70000);
        EXPECT_EQ(outcome.result, InflateOK);
        EXPECT_EQ(outcome.data, expected);
    }
}

// Code lengths 1, 2, ..., 14, 15, 15: a complete code with two of the
// longest codes, given to the symbols listed in that order.
std::vector<std::uint8_t> chainOfLengths(const std::vector<unsigned>& symbols, std::size_t symbolCount)
{
    // The list must hold 16 symbols, each below symbolCount: 1/2 + 1/4 + ... + 1/2^14 + 2/2^15 =
    // 1. With 15 the code is incomplete, with 17 over-subscribed.
    std::vector<std::uint8_t> lengths(symbolCount, 0);
    for (std::size_t i = 0; i < symbols.size(); ++i)
        lengths[symbols[i]] = static_cast<std::uint8_t>(std::min<std::size_t>(i + 1, 15));
    return lengths;
}

// The most bits a match can take between refills: a 15-bit length code with
// 5 extra bits and a 15-bit distance code with 14, after none, one or two
// literals of the longest code the main table holds, repeated far from
// the ends of input and output.
TEST(InflateMatches, LongestCodesWithTheMostExtraBits)
{
    // Literal 'a' has the 1-bit code, 'e' the 5-bit and 'x' the 11-bit one; length symbol
    // 284 and the end of the block have the 15-bit codes.
    std::vector<unsigned> literalOrder{'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'x',
                                       'k', 'l', 'm', 284, 256};
    // Distance code 30 has one of the 15-bit codes.
    std::vector<unsigned> distanceOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30, 29};
    const auto literalLengths = chainOfLengths(literalOrder, 286);
    const auto distanceLengths = chainOfLengths(distanceOrder, 31);
    const test::DeflateCode literals(literalLengths);
    const test::DeflateCode distances(distanceLengths);

    DeflateWriter writer;
    writer.blockHeader(true, 2);
    writer.dynamicHeader(literalLengths, distanceLengths);
    Bytes expected;
    // The shortest distance used below is 32769 + 7000 = 39769, so that much output must exist
    // before the first match.
    for (int i = 0; i < 40000; ++i) {
        const unsigned literal = "aabacabadabacabe"[i % 16];
        writer.symbol(literals, literal);
        expected.push_back(static_cast<std::uint8_t>(literal));
    }
    // A match takes 15 + 5 + 15 + 14 = 49 bits, and two 'x' before it bring that to 71. As 3 and
    // 32 share no factor, 300 rounds pair each literal count with each length.
    for (int round = 0; round < 300; ++round) {
        for (int n = 0; n < round % 3; ++n) {
            writer.symbol(literals, 'x');
            expected.push_back('x');
        }
        const unsigned lengthExtra = round % 32;   // lengths 227-258
        const unsigned distanceExtra = 7000 + round;  // distances from 32769 + 7000
        writer.symbol(literals, 284);
        writer.bits(lengthExtra, 5);
        writer.symbol(distances, 30);
        writer.bits(distanceExtra, 14);
        // Round 0 copies from 40000 - 39769 = 231. Each round adds at least 227 bytes while the
        // distance grows by one, so the subtraction cannot wrap below zero.
        const std::size_t from = expected.size() - (32769 + distanceExtra);
        for (unsigned k = 0; k < 227 + lengthExtra; ++k)
            expected.push_back(expected[from + k]);
    }
    writer.symbol(literals, 256);
    const Outcome outcome = inflate(writer.finish(), static_cast<std::int32_t>(expected.size()));
    EXPECT_EQ(outcome.result, InflateOK);
    EXPECT_EQ(outcome.data, expected);
}

TEST(InflateMatches, Deflate64LengthsSwitchChangesSymbol285)
{
    DeflateWriter writer;
    writer.blockHeader(true, 1);
    writer.fixedLiteralLength('z');
    writer.fixedLiteralLength(285);
    // With the switch on, symbol 285 has 16 extra bits that are added to 3, so 997 means length
    // 1000.
    writer.bits(997, 16);  // the length with the switch on
    writer.fixedDistance(0);
    writer.fixedLiteralLength(256);
    const Bytes stream = writer.finish();

    const Outcome deflate64 = inflate(stream, 2000, true);
    EXPECT_EQ(deflate64.result, InflateOK);
    EXPECT_EQ(deflate64.data, Bytes(1 + 1000, 'z'));

    // Without the switch the 16 bits are read as distance code 20, which
    // reaches before the output.
    const Outcome plain = inflate(stream, 2000, false);
    // The low five bits of 997 are 00101, written lowest first as 1, 0, 1, 0, 0. Huffman codes are
    // read with the first bit highest, which gives 10100, or 20.
    EXPECT_EQ(plain.result, InflateFailed);
    EXPECT_EQ(plain.data, bytesOf("z"));
}

TEST(InflateOutputLimit, StopsAtExpectedPlusHundredWithoutFailing)
{
    // 200 bytes: ten literals, then 19 copies of the last ten bytes.
    DeflateWriter writer;
    writer.blockHeader(true, 1);
    fixedLiterals(writer, "0123456789");
    for (int i = 0; i < 19; ++i) {
        writer.fixedLiteralLength(264);  // length 10
        writer.fixedDistance(6);         // distance 9 + extra
        // The extra value 1 makes the distance 9 + 1 = 10, so each copy repeats all ten digits.
        writer.bits(1, 2);
    }
    writer.fixedLiteralLength(256);
    const Bytes stream = writer.finish();
    Bytes all;
    for (int i = 0; i < 20; ++i)
        for (char c : std::string("0123456789"))
            all.push_back(static_cast<std::uint8_t>(c));

    const Outcome full = inflate(stream, 200);
    EXPECT_EQ(full.result, InflateOK);
    EXPECT_EQ(full.data, all);

    // The limit of 110 bytes holds the ten literals and ten of the copies. A compressed block that
    // reaches it is cut there and still returns InflateOK, where a stored block would fail.
    const Outcome cut = inflate(stream, 10);
    EXPECT_EQ(cut.result, InflateOK);
    EXPECT_EQ(cut.data, Bytes(all.begin(), all.begin() + 110));
}

}  // namespace
}  // namespace quil
