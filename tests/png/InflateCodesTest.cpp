/*
 * Runs Inflater over dynamic Huffman blocks whose codes are unusual, broken or cut short. Each
 * test writes a bit stream with DeflateWriter, decodes it through the local inflate helper and
 * compares result, data and messages. The tests keep three outcomes apart: a usable code decodes
 * silently, broken code lengths show one message and leave the compressed bytes in place, and a
 * bad symbol or missing input returns InflateFailed with the bytes decoded so far.
 */
#include <gtest/gtest.h>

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
using test::CodeLengthSymbol;
using test::DeflateCode;
using test::DeflateWriter;

// The recording reporter joins title and text with a colon. Comparing the whole vector also
// demands that the message comes exactly once.
const std::vector<std::string> kTableFailure{"QUIL: Error in tree creation (Static)"};

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A complete literal/length code over a, b, c, d, end of block and the
// lengths 3 and 4 (symbols 257, 258).
std::vector<std::uint8_t> smallLiteralLengths()
{
    // The lengths fill the code space exactly: 2/4 + 3/8 + 2/16 = 1. Some refusal cases below
    // change one length to move that sum, so they depend on these values.
    std::vector<std::uint8_t> lengths(259, 0);
    lengths['a'] = 2;
    lengths['b'] = 2;
    lengths['c'] = 3;
    lengths['d'] = 3;
    lengths[256] = 3;
    lengths[257] = 4;
    lengths[258] = 4;
    return lengths;
}

struct Outcome {
    std::int32_t result;
    Bytes data;
    std::vector<std::string> messages;
};

// Inflate writes its output over the vector it is given, so data comes by value and the caller's
// stream stays usable. The output limit is expected + 100 bytes.
Outcome inflate(Bytes data, std::int32_t expected = 1000)
{
    test::InflateRecordingReporter reporter;
    Inflater inflater(&reporter);
    const std::int32_t result = inflater.Inflate(data, expected);
    return {result, data, reporter.messages};
}

// Writes a final dynamic block with the given codes and lets `body` write
// its symbols; the end-of-block code follows.
Bytes dynamicBlock(const std::vector<std::uint8_t>& literalLengths,
                   const std::vector<std::uint8_t>& distanceLengths,
                   const std::function<void(DeflateWriter&, const DeflateCode&, const DeflateCode&)>& body)
{
    DeflateWriter writer;
    writer.blockHeader(true, 2);
    writer.dynamicHeader(literalLengths, distanceLengths);
    const DeflateCode literals(literalLengths);
    const DeflateCode distances(distanceLengths);
    body(writer, literals, distances);
    writer.symbol(literals, 256);
    return writer.finish();
}

// A lone code of length 1 leaves half the code space unused, yet it is accepted, and so is a
// distance code without symbols. Decoding fails once the data need a bit pattern that has no
// symbol.
TEST(InflateCodes, AcceptsSingleCodesAndEmptyDistanceCodes)
{
    struct Case {
        const char* name;
        std::vector<std::uint8_t> literalLengths;
        std::vector<std::uint8_t> distanceLengths;
        std::function<void(DeflateWriter&, const DeflateCode&, const DeflateCode&)> body;
        std::int32_t result;
        Bytes output;
    };
    std::vector<std::uint8_t> onlyEndOfBlock(257, 0);
    onlyEndOfBlock[256] = 1;
    const Case cases[] = {
        {"one distance code of length 1", smallLiteralLengths(), {0, 1},
         [](DeflateWriter& w, const DeflateCode& l, const DeflateCode& d) {
             w.symbol(l, 'a');
             w.symbol(l, 'b');
             w.symbol(l, 258);  // length 4
             w.symbol(d, 1);    // distance 2
             w.symbol(l, 'c');
         },
         InflateOK, bytesOf("abababc")},
        {"the unused bit pattern of a single distance code fails", smallLiteralLengths(), {0, 1},
         [](DeflateWriter& w, const DeflateCode& l, const DeflateCode&) {
             w.symbol(l, 'a');
             w.symbol(l, 257);
             // The single distance symbol has the code 0, so a 1 bit matches nothing. The literal
             // before it is kept.
             w.bits(1, 1);
         },
         InflateFailed, bytesOf("a")},
        {"no distance codes serve literals", smallLiteralLengths(), {0},
         [](DeflateWriter& w, const DeflateCode& l, const DeflateCode&) {
             w.symbol(l, 'd');
             w.symbol(l, 'c');
         },
         InflateOK, bytesOf("dc")},
        {"no distance codes fail at the first match", smallLiteralLengths(), {0},
         [](DeflateWriter& w, const DeflateCode& l, const DeflateCode&) {
             w.symbol(l, 'd');
             w.symbol(l, 257);
             // Bits do follow the length symbol, so the match fails for want of a distance code
             // and not for want of input.
             w.bits(0, 8);
         },
         InflateFailed, bytesOf("d")},
        {"one literal/length code of length 1", onlyEndOfBlock, {1},
         [](DeflateWriter&, const DeflateCode&, const DeflateCode&) {}, InflateOK, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = inflate(dynamicBlock(c.literalLengths, c.distanceLengths, c.body));
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(outcome.data, c.output);
        EXPECT_TRUE(outcome.messages.empty());
    }
}

TEST(InflateCodes, RunOfZerosMayEndExactlyAtTheLastLength)
{
    // 259 literal/length and 30 distance lengths; a run of code 18 gives the
    // last 28 of them.
    const std::vector<std::uint8_t> literalLengths = smallLiteralLengths();
    std::vector<CodeLengthSymbol> symbols;
    for (std::uint8_t length : literalLengths)
        symbols.push_back({length});
    symbols.push_back({1});
    symbols.push_back({1});
    // Code 18 stands for 11 zeros plus its extra value, here 11 + 17 = 28. With the two lengths
    // before it that makes exactly 30, and one more would be too many.
    symbols.push_back({18, 28 - 11});
    DeflateWriter writer;
    writer.blockHeader(true, 2);
    writer.dynamicHeader(259, 30, symbols);
    const DeflateCode literals(literalLengths);
    writer.symbol(literals, 'a');
    writer.symbol(literals, 257);  // length 3
    writer.code(0, 1);             // distance code 0: distance 1
    writer.symbol(literals, 256);

    const Outcome outcome = inflate(writer.finish());
    EXPECT_EQ(outcome.result, InflateOK);
    EXPECT_EQ(outcome.data, bytesOf("aaaa"));
    EXPECT_TRUE(outcome.messages.empty());
}

// Codes no table can be built from: the message is shown and the caller's
// data stay as they were.
TEST(InflateCodes, RefusesBrokenCodesWithMessage)
{
    struct Case {
        const char* name;
        std::function<void(DeflateWriter&)> header;
    };
    // Gives each length its own symbol, without repeat codes, so a case can append a faulty repeat
    // at a known place.
    auto lengthsAsSymbols = [](const std::vector<std::uint8_t>& lengths) {
        std::vector<CodeLengthSymbol> symbols;
        for (std::uint8_t length : lengths)
            symbols.push_back({length});
        return symbols;
    };
    // Code 16 copies the length before it, and at the start there is none. Two distance codes of
    // length 2 fill only half the code space, and the leniency towards a lone code does not cover
    // them.
    const Case cases[] = {
        {"repeat code 16 first",
         [](DeflateWriter& w) { w.dynamicHeader(257, 1, {{16, 0}, {0}}); }},
        {"repeat past the last length",
         [&](DeflateWriter& w) {
             auto symbols = lengthsAsSymbols(smallLiteralLengths());
             symbols.push_back({17, 0});  // three zeros where only one fits
             w.dynamicHeader(259, 1, symbols);
         }},
        {"over-subscribed literal/length code",
         [&](DeflateWriter& w) {
             auto lengths = smallLiteralLengths();
             // A third code of length 4 raises the sum to 17/16.
             lengths['e'] = 4;
             w.dynamicHeader(lengths, {1, 1});
         }},
        {"incomplete literal/length code",
         [&](DeflateWriter& w) {
             auto lengths = smallLiteralLengths();
             // Dropping symbol 258 lowers the sum to 15/16, which leaves one 4-bit pattern without
             // a symbol.
             lengths[258] = 0;
             w.dynamicHeader(lengths, {1, 1});
         }},
        {"literal/length code without any code",
         [](DeflateWriter& w) { w.dynamicHeader(std::vector<std::uint8_t>(257, 0), {1, 1}); }},
        {"two distance codes of length 2",
         [](DeflateWriter& w) { w.dynamicHeader(smallLiteralLengths(), {2, 2}); }},
        {"over-subscribed distance code",
         [](DeflateWriter& w) { w.dynamicHeader(smallLiteralLengths(), {1, 1, 1}); }},
        {"code-length code of a single code",
         [](DeflateWriter& w) {
             // The three zero fields announce 257 literal/length lengths, 1 distance length and 4
             // code-length lengths.
             w.bits(0, 5);
             w.bits(0, 5);
             w.bits(0, 4);             // lengths for 16, 17, 18 and 0 follow
             w.bits(0, 3 * 3);
             w.bits(1, 3);             // symbol 0 alone, length 1
             // These spare bits keep the input from running out, so the refusal comes from the
             // code itself. Unlike a distance code, a lone code is not accepted here.
             w.bits(0, 16);
         }},
        {"code-length code over-subscribed",
         [](DeflateWriter& w) {
             w.bits(0, 5);
             w.bits(0, 5);
             w.bits(0, 4);
             for (int i = 0; i < 4; ++i)
                 w.bits(1, 3);
             w.bits(0, 16);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeflateWriter writer;
        writer.storedBlock(false, bytesOf("kept"));
        writer.blockHeader(true, 2);
        c.header(writer);
        const Bytes stream = writer.finish();
        const Outcome outcome = inflate(stream);
        // The result stays InflateOK, so the message and the untouched data are what tell a caller
        // of the failure.
        EXPECT_EQ(outcome.result, InflateOK);
        EXPECT_EQ(outcome.data, stream);
        EXPECT_EQ(outcome.messages, kTableFailure);
    }
}

TEST(InflateCodes, MessageKeepsEarlierLengthMismatchAsResult)
{
    DeflateWriter writer;
    // The complement of length 1 is 0xFFFE, so 0 is a mismatch, which decoding notes and passes
    // over. The table failure in the next block must not turn that result back into InflateOK.
    writer.storedBlock(false, bytesOf("x"), 0);
    writer.blockHeader(true, 2);
    writer.dynamicHeader(257, 1, {{16, 0}});
    const Bytes stream = writer.finish();
    const Outcome outcome = inflate(stream);
    EXPECT_EQ(outcome.result, InflateLengthMismatch);
    EXPECT_EQ(outcome.data, stream);
    EXPECT_EQ(outcome.messages, kTableFailure);
}

TEST(InflateCodes, HeaderCutShortFailsWithoutMessage)
{
    DeflateWriter writer;
    writer.storedBlock(false, bytesOf("so far"));
    writer.blockHeader(true, 2);
    writer.dynamicHeader(smallLiteralLengths(), {1, 1});
    const Bytes stream = writer.finish();
    // The stored block takes 11 bytes: one for its header and padding, four for the length and its
    // complement, six for the text. Each cut therefore keeps that block whole and leaves the
    // dynamic header incomplete.
    for (std::size_t cut = 11; cut < stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        const Outcome outcome = inflate(Bytes(stream.begin(), stream.begin() + cut));
        EXPECT_EQ(outcome.result, InflateFailed);
        EXPECT_EQ(outcome.data, bytesOf("so far"));
        EXPECT_TRUE(outcome.messages.empty());
    }
}

}  // namespace
}  // namespace quil
