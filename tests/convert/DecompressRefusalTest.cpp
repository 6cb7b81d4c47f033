/*
 * Feeds hand-written byte streams to both decompressors and checks the status and the bytes for
 * each. The tables cover cut, overlong, mistyped and oversized streams next to valid ones at the
 * limits of the formats. A last test checks that detection reports a format only for data that
 * decode as a whole, so that plain maps are not taken for compressed ones.
 */
#include "convert/CompressionKind.h"
#include "convert/Lz77Decompressor.h"
#include "convert/RunLengthDecompressor.h"

#include <gtest/gtest.h>

#include <string>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct StreamCase {
    std::string name;
    Bytes stream;
    DecompressStatus status;
    // Left out for refused streams, which therefore must return no bytes at all, not even those
    // decoded before the error.
    Bytes bytes = {};
};

// Takes the decompressor as a function pointer, so both formats share the same checks. Each
// status, Ok included, must also have a description.
void ExpectCases(const std::vector<StreamCase>& cases, DecompressResult (*decompress)(std::span<const std::uint8_t>))
{
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DecompressResult result = decompress(c.stream);
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(result.bytes, c.bytes);
        EXPECT_FALSE(Describe(result.status).empty());
    }
}

TEST(DecompressRefusal, Lz77Streams)
{
    using S = DecompressStatus;
    // Flag bits are read from the top, a set bit meaning a copy. A copy's first four bits are its
    // length less 3, the other twelve its distance less 1: after 'a' and 'b', 0x10 0x01 copies
    // four bytes from two back and completes "ababab". A stated size of 0x1000000 is too large,
    // while 0xffffff passes that test and fails only for want of data. Zero padding is accepted
    // just up to the next multiple of 4.
    ExpectCases(
        {
            {"nothing", {}, S::Truncated},
            {"type only", {0x10}, S::Truncated},
            {"short header", {0x10, 3, 0}, S::Truncated},
            {"other type", {0x11, 3, 0, 0, 0, 1, 2, 3}, S::WrongType},
            {"run-length type", {0x30, 3, 0, 0, 0, 1, 2, 3}, S::WrongType},
            {"three literals", {0x10, 3, 0, 0, 0x00, 'a', 'b', 'c'}, S::Ok, {'a', 'b', 'c'}},
            {"unused flag bits set", {0x10, 3, 0, 0, 0x1f, 'a', 'b', 'c'}, S::Ok, {'a', 'b', 'c'}},
            {"zero padding", {0x10, 2, 0, 0, 0x00, 'a', 'b', 0}, S::Ok, {'a', 'b'}},
            {"padding past a multiple of 4", {0x10, 3, 0, 0, 0x00, 'a', 'b', 'c', 0, 0, 0, 0}, S::OverrunsStatedSize},
            {"a byte after the end", {0x10, 2, 0, 0, 0x00, 'a', 'b', 1}, S::OverrunsStatedSize},
            {"a token after the end", {0x10, 1, 0, 0, 0x00, 'a', 'b', 0}, S::OverrunsStatedSize},
            {"literal missing", {0x10, 4, 0, 0, 0x00, 'a', 'b', 'c'}, S::Truncated},
            {"half a copy", {0x10, 4, 0, 0, 0x40, 'a', 0x00}, S::Truncated},
            {"no flag byte after eight tokens", {0x10, 9, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, S::Truncated},
            {"copy at distance 1", {0x10, 4, 0, 0, 0x40, 'a', 0x00, 0x00}, S::Ok, {'a', 'a', 'a', 'a'}},
            {"copy at distance 2", {0x10, 6, 0, 0, 0x20, 'a', 'b', 0x10, 0x01}, S::Ok, {'a', 'b', 'a', 'b', 'a', 'b'}},
            {"copy before the start", {0x10, 4, 0, 0, 0x40, 'a', 0x00, 0x01}, S::ReachesBeforeStart},
            {"copy past the stated size", {0x10, 3, 0, 0, 0x40, 'a', 0x00, 0x00}, S::OverrunsStatedSize},
            {"long header", {0x10, 0, 0, 0, 2, 0, 0, 0, 0x00, 'a', 'b', 0}, S::Ok, {'a', 'b'}},
            {"long header cut", {0x10, 0, 0, 0, 2, 0}, S::Truncated},
            {"16 MB claimed", {0x10, 0, 0, 0, 0, 0, 0, 1}, S::TooLarge},
            {"4 GB claimed", {0x10, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}, S::TooLarge},
            {"16 MB less a byte from two bytes", {0x10, 0xff, 0xff, 0xff, 0x00, 1}, S::Truncated},
        },
        DecompressLz77);
}

TEST(DecompressRefusal, RunLengthStreams)
{
    using S = DecompressStatus;
    // With the top bit set, the low seven bits are a run length less 3, so 0x82 makes five bytes;
    // without it they are a copy length less 1, so 0x01 copies two. Tokens must end exactly at the
    // stated size: a run of five for a size of 4 is refused, and so is one of 130 for a size of
    // 131, as nothing follows to supply the last byte.
    ExpectCases(
        {
            {"nothing", {}, S::Truncated},
            {"other type", {0x10, 2, 0, 0, 0x01, 'a', 'b'}, S::WrongType},
            {"run", {0x30, 5, 0, 0, 0x82, 'x'}, S::Ok, Bytes(5, 'x')},
            {"copy", {0x30, 2, 0, 0, 0x01, 'a', 'b'}, S::Ok, {'a', 'b'}},
            {"longest run", {0x30, 130, 0, 0, 0xff, 'x'}, S::Ok, Bytes(130, 'x')},
            {"run past the stated size", {0x30, 4, 0, 0, 0x82, 'x'}, S::OverrunsStatedSize},
            {"copy past the stated size", {0x30, 1, 0, 0, 0x01, 'a', 'b'}, S::OverrunsStatedSize},
            {"copy cut short", {0x30, 3, 0, 0, 0x02, 'a', 'b'}, S::Truncated},
            {"run byte missing", {0x30, 3, 0, 0, 0x80}, S::Truncated},
            {"zero padding", {0x30, 3, 0, 0, 0x80, 'x', 0, 0}, S::Ok, Bytes(3, 'x')},
            {"a block after the end", {0x30, 3, 0, 0, 0x80, 'x', 0x80, 'y'}, S::OverrunsStatedSize},
            {"16 MB claimed", {0x30, 0, 0, 0, 0, 0, 0, 1}, S::TooLarge},
            {"more than two bytes can hold", {0x30, 131, 0, 0, 0xff, 'x'}, S::Truncated},
        },
        DecompressRunLength);
}

// A first byte of 0x10 or 0x30 is not enough, since a map may begin with it. The entries for tile
// 16 read as an LZ77 header with a stated size of 0x1000, or 4096 bytes, but the data end after a
// few tokens and the result is None.
TEST(DecompressRefusal, DetectionTakesOnlyWholeStreams)
{
    const struct {
        std::string name;
        Bytes bytes;
        CompressionKind kind;
    } cases[] = {
        {"lz77", {0x10, 3, 0, 0, 0x00, 'a', 'b', 'c'}, CompressionKind::Lz77},
        {"run-length", {0x30, 5, 0, 0, 0x82, 'x', 0, 0}, CompressionKind::RunLength},
        {"lz77 cut short", {0x10, 4, 0, 0, 0x00, 'a', 'b', 'c'}, CompressionKind::None},
        {"run-length running on", {0x30, 3, 0, 0, 0x80, 'x', 0x80, 'y'}, CompressionKind::None},
        {"empty long header", {0x10, 0, 0, 0, 0, 0, 0, 0}, CompressionKind::None},
        {"a map of zeros", Bytes(2048, 0), CompressionKind::None},
        {"a map starting with tile 16", {0x10, 0, 0x10, 0, 0x10, 0, 0x10, 0}, CompressionKind::None},
        {"nothing", {}, CompressionKind::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectCompression(c.bytes), c.kind);
    }
}

}  // namespace
}  // namespace quil
