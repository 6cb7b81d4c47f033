/*
 * Tests the reading of raw tile data, plain or compressed, into a tile sheet. Most tests make a
 * random sheet, turn it into console bytes with ConsoleTileData, perhaps compress those, and read
 * them back, where ExpectSheetOf compares the tiles one by one. The others cover which file names
 * count as tile data, and which refusal comes first when several could apply.
 */
#include "convert/ConsoleTileData.h"
#include "convert/DecompressResult.h"
#include "convert/Lz77Compressor.h"
#include "convert/RawTileData.h"
#include "convert/RunLengthCompressor.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Kind = RawTilesRefusal::Kind;

// A sheet of `tiles` random tiles whose indices fit `mode`, laid out
// `widthTiles` wide, so that reading has to move every tile to its place.
TileSheet RandomSheet(int widthTiles, int tiles, TileMode mode, unsigned seed)
{
    std::mt19937 random(seed);
    // A tile has 64 pixels, so 32 bytes leave four bits for each and indices up to 15. Larger ones
    // could not survive the round trip.
    const unsigned colours = Traits(mode).tileBytes == 32 ? 16 : 256;
    TileSheet sheet = TileSheet::Blank(widthTiles, tiles);
    for (int t = 0; t < tiles; ++t) {
        TilePixels pixels;
        for (std::uint8_t& p : pixels) p = static_cast<std::uint8_t>(random() % colours);
        sheet.setTile(t, pixels);
    }
    return sheet;
}

// The read sheet holds the tiles in order, 16 to a row, and colour 0 after.
void ExpectSheetOf(const RawTilesRead& read, const TileSheet& source, int tiles)
{
    // A failed ASSERT leaves this helper but not the test that called it, so a caller's later
    // checks still run.
    ASSERT_TRUE(read.ok()) << read.refusal->message;
    // Rounds up to whole rows: 17 tiles take (17 + 15) / 16 = 2 rows, a sheet 16 pixels high.
    const int rows = (tiles + 15) / 16;
    ASSERT_EQ(read.sheet.width, 128);
    ASSERT_EQ(read.sheet.height, rows * 8);
    ASSERT_EQ(read.sheet.indices.size(), static_cast<std::size_t>(128 * rows * 8));
    // Runs to the end of the last row, so the places after the last tile are checked to be blank
    // too.
    for (int t = 0; t < rows * 16; ++t)
        ASSERT_EQ(read.sheet.tile(t), t < tiles ? source.tile(t) : TilePixels{}) << "tile " << t;
}

struct RoundTrip {
    TileMode mode;
    RawTileDepth depth;
    int tiles;
};

TEST(RawTileData, ConsoleTileDataReadsBackAsTheSameIndices)
{
    // 15, 16 and 17 tiles lie around the end of a 16-tile row, while 256 and 1024 are the most the
    // modes take.
    const RoundTrip cases[] = {
        {TileMode::FourBpp, RawTileDepth::FourBpp, 1},       {TileMode::FourBpp, RawTileDepth::FourBpp, 15},
        {TileMode::FourBpp, RawTileDepth::FourBpp, 16},      {TileMode::FourBpp, RawTileDepth::FourBpp, 17},
        {TileMode::FourBpp, RawTileDepth::FourBpp, 1024},    {TileMode::EightBpp, RawTileDepth::EightBpp, 3},
        {TileMode::EightBpp, RawTileDepth::EightBpp, 256},   {TileMode::EightBppText, RawTileDepth::EightBpp, 33},
        {TileMode::EightBppText, RawTileDepth::EightBpp, 1024},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(testing::Message() << Traits(c.mode).title << ", " << c.tiles << " tiles");
        const TileSheet source = RandomSheet(5, c.tiles, c.mode, static_cast<unsigned>(c.tiles));
        const Bytes data = ConsoleTileData(source, c.mode, c.tiles);
        const RawTilesRead read = ReadRawTiles(data, c.depth, c.mode);
        ExpectSheetOf(read, source, c.tiles);
        EXPECT_EQ(read.depth, c.depth);
    }
}

TEST(RawTileData, FourBppTakesTheLeftPixelFromTheLowNibble)
{
    // A row of a 4BPP tile takes four bytes, so byte 31 is the last of row 7 and holds pixels 62
    // and 63. Its low nibble 0 goes to pixel 62 and its high nibble 15 to pixel 63.
    Bytes data(32, 0);
    data[0] = 0x21;   // pixels 0 and 1 of row 0
    data[31] = 0xf0;  // pixels 6 and 7 of row 7
    const RawTilesRead read = ReadRawTiles(data, RawTileDepth::FourBpp, TileMode::FourBpp);
    ASSERT_TRUE(read.ok());
    const TilePixels tile = read.sheet.tile(0);
    EXPECT_EQ(tile[0], 1);
    EXPECT_EQ(tile[1], 2);
    EXPECT_EQ(tile[62], 0);
    EXPECT_EQ(tile[63], 15);
}

struct Refusal {
    const char* name;
    std::size_t bytes;
    RawTileDepth depth;
    TileMode mode;
    Kind kind;
    const char* message;
};

TEST(RawTileData, RefusesWithTheNumbers)
{
    // Unusable stands for data that is no set of whole tiles in the given depth, DoesNotFit for
    // tiles the window's mode cannot take. The last case has no bytes at all and still gets the
    // depth message, so the depth must be compared before the size.
    const Refusal cases[] = {
        {"empty", 0, RawTileDepth::FourBpp, TileMode::FourBpp, Kind::Unusable, "The file holds no tile data."},
        {"part of a 4BPP tile", 33, RawTileDepth::FourBpp, TileMode::FourBpp, Kind::Unusable,
         "The file holds 33 bytes, which is no whole number of 4BPP tiles (32 bytes each)."},
        {"part of an 8BPP tile", 96, RawTileDepth::EightBpp, TileMode::EightBpp, Kind::Unusable,
         "The file holds 96 bytes, which is no whole number of 8BPP tiles (64 bytes each)."},
        {"too many 4BPP tiles", 1025 * 32, RawTileDepth::FourBpp, TileMode::FourBpp, Kind::DoesNotFit,
         "The file holds 1025 tiles; at most 1024 fit in 4BPP mode."},
        {"too many 8BPP tiles", 257 * 64, RawTileDepth::EightBpp, TileMode::EightBpp, Kind::DoesNotFit,
         "The file holds 257 tiles; at most 256 fit in 8BPP mode."},
        {"too many 8BPP text tiles", 1025 * 64, RawTileDepth::EightBpp, TileMode::EightBppText, Kind::DoesNotFit,
         "The file holds 1025 tiles; at most 1024 fit in 8BPP text mode."},
        {"8BPP tiles in 4BPP mode", 64, RawTileDepth::EightBpp, TileMode::FourBpp, Kind::DoesNotFit,
         "The file holds 8BPP tiles (64 bytes each), but the window is in 4BPP mode.\n"
         "Switch to 8BPP or 8BPP text mode to open it."},
        {"4BPP tiles in 8BPP mode", 64, RawTileDepth::FourBpp, TileMode::EightBpp, Kind::DoesNotFit,
         "The file holds 4BPP tiles (32 bytes each), but the window is in 8BPP mode.\n"
         "Switch to 4BPP mode to open it."},
        {"4BPP tiles in 8BPP text mode", 0, RawTileDepth::FourBpp, TileMode::EightBppText, Kind::DoesNotFit,
         "The file holds 4BPP tiles (32 bytes each), but the window is in 8BPP text mode.\n"
         "Switch to 4BPP mode to open it."},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // The filler value does not matter, as each of these refusals depends on size, depth and
        // mode alone.
        const RawTilesRead read = ReadRawTiles(Bytes(c.bytes, 0x11), c.depth, c.mode);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.refusal->kind, c.kind);
        EXPECT_EQ(read.refusal->message, c.message);
        EXPECT_TRUE(read.sheet.indices.empty());
    }
}

TEST(RawTileData, EightBppTilesAreWelcomeInTheTextModeUpTo1024)
{
    // 300 lies between the two limits, 256 in 8BPP and 1024 in 8BPP text, so the same bytes must
    // be refused in one mode and read in the other.
    const TileSheet source = RandomSheet(16, 300, TileMode::EightBppText, 7);
    const Bytes data = ConsoleTileData(source, TileMode::EightBppText, 300);
    EXPECT_FALSE(ReadRawTiles(data, RawTileDepth::EightBpp, TileMode::EightBpp).ok());
    ExpectSheetOf(ReadRawTiles(data, RawTileDepth::EightBpp, TileMode::EightBppText), source, 300);
}

struct NameCase {
    const char* path;
    bool raw;
    std::optional<RawTileDepth> depth;
    bool compressed;
};

TEST(RawTileData, NamesSayDepthAndCompression)
{
    // Letter case does not count, and a dot in a directory name is ignored. The last suffix
    // decides: tiles.lz.4bpp is plain 4BPP data, while tiles.4bpp.lz is compressed. A compression
    // suffix alone is enough to count as tile data, with the depth left open.
    const NameCase cases[] = {
        {"tiles.4bpp", true, RawTileDepth::FourBpp, false},
        {"/some/dir.png/TILES.8BPP", true, RawTileDepth::EightBpp, false},
        {"tiles.4bpp.lz", true, RawTileDepth::FourBpp, true},
        {"tiles.8bpp.RL", true, RawTileDepth::EightBpp, true},
        {"tiles.lz", true, std::nullopt, true},
        {"tiles.bin.rl", true, std::nullopt, true},
        {"tiles.lz.4bpp", true, RawTileDepth::FourBpp, false},
        {"tiles.png", false, std::nullopt, false},
        {"tiles.bin", false, std::nullopt, false},
        {"tiles4bpp", false, std::nullopt, false},
        {"tiles.4bpp.gz", false, std::nullopt, false},
        {".lz", true, std::nullopt, true},
        {"", false, std::nullopt, false},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.path);
        const std::optional<RawTileName> name = RawTileNameOf(c.path);
        ASSERT_EQ(name.has_value(), c.raw);
        // A name that is not taken for tile data has no depth or compression to compare.
        if (!name) continue;
        EXPECT_EQ(name->depth, c.depth);
        EXPECT_EQ(name->compressed, c.compressed);
    }
}

struct Packing {
    const char* name;
    bool lz77;
    bool namedCompressed;
};

TEST(RawTileData, CompressedFilesReadAsTheirTiles)
{
    const TileSheet source = RandomSheet(3, 40, TileMode::FourBpp, 40);
    const Bytes data = ConsoleTileData(source, TileMode::FourBpp, 40);
    // With namedCompressed false the reader gets no hint from the name and must recognise the
    // stream by its content, for both kinds of compression.
    const Packing cases[] = {
        {"LZ77 by name", true, true},
        {"LZ77 by content", true, false},
        {"run-length by name", false, true},
        {"run-length by content", false, false},
    };
    for (const Packing& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Bytes> stream = c.lz77 ? CompressLz77(data) : CompressRunLength(data);
        ASSERT_TRUE(stream);
        const RawTileName name{RawTileDepth::FourBpp, c.namedCompressed};
        ExpectSheetOf(ReadRawTileFile(*stream, name, TileMode::FourBpp), source, 40);
    }
}

TEST(RawTileData, ACompressedNameWithoutDepthTakesTheModes)
{
    const TileSheet source = RandomSheet(16, 20, TileMode::EightBpp, 20);
    const std::optional<Bytes> stream = CompressLz77(ConsoleTileData(source, TileMode::EightBpp, 20));
    ASSERT_TRUE(stream);
    // No depth is named here, so the reader has to take the one that belongs to the window's mode.
    const RawTileName name{std::nullopt, true};
    const RawTilesRead read = ReadRawTileFile(*stream, name, TileMode::EightBpp);
    ExpectSheetOf(read, source, 20);
    EXPECT_EQ(read.depth, RawTileDepth::EightBpp);
    // The same stream as 4BPP data is 40 tiles of other pixels.
    const RawTilesRead asFourBpp = ReadRawTileFile(*stream, name, TileMode::FourBpp);
    ASSERT_TRUE(asFourBpp.ok());
    // The 20 * 64 = 1280 bytes make 40 tiles of 32 bytes, which need three rows of 16, or 24
    // pixels.
    EXPECT_EQ(asFourBpp.sheet.height, 24);
    EXPECT_EQ(asFourBpp.depth, RawTileDepth::FourBpp);
}

TEST(RawTileData, ABrokenStreamIsRefusedOnlyWhenNamedCompressed)
{
    const Bytes data = ConsoleTileData(RandomSheet(16, 4, TileMode::FourBpp, 4), TileMode::FourBpp, 4);
    std::optional<Bytes> stream = CompressLz77(data);
    ASSERT_TRUE(stream);
    // Cut to a whole tile's length, so that as plain data it is tiles.
    ASSERT_GT(stream->size(), 32u);
    // The start of the stream survives, so it still announces 128 bytes of tiles but ends before
    // delivering them. At 32 bytes it is also exactly one plain 4BPP tile.
    stream->resize(32);
    const RawTilesRead named = ReadRawTileFile(*stream, {RawTileDepth::FourBpp, true}, TileMode::FourBpp);
    ASSERT_FALSE(named.ok());
    EXPECT_EQ(named.refusal->kind, Kind::Unusable);
    // The decompressor's own explanation must reach the user unchanged.
    EXPECT_EQ(named.refusal->message, Describe(DecompressStatus::Truncated));

    // Without a compressed name, a stream that fails to unpack is read as plain tiles. The first
    // two pixels are then the nibbles of the stream's first byte, low one first.
    const RawTilesRead plain = ReadRawTileFile(*stream, {RawTileDepth::FourBpp, false}, TileMode::FourBpp);
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.sheet.tile(0)[0], (*stream)[0] & 15u);
    EXPECT_EQ(plain.sheet.tile(0)[1], (*stream)[0] >> 4);

    // Zeros would be a valid blank tile as plain data, but their first byte names no known
    // compression, so under a compressed name they are refused.
    const Bytes notAStream(32, 0x00);
    const RawTilesRead wrongType = ReadRawTileFile(notAStream, {std::nullopt, true}, TileMode::FourBpp);
    ASSERT_FALSE(wrongType.ok());
    EXPECT_EQ(wrongType.refusal->message, Describe(DecompressStatus::WrongType));
}

TEST(RawTileData, FileChecksComeBeforeReading)
{
    // One byte over the limit. The message must speak of the file size, not of the number of
    // tiles, so the size is checked first.
    const Bytes huge(kMaxRawTileFileBytes + 1, 0);
    const RawTilesRead tooLarge = ReadRawTileFile(huge, {RawTileDepth::FourBpp, false}, TileMode::FourBpp);
    ASSERT_FALSE(tooLarge.ok());
    EXPECT_EQ(tooLarge.refusal->kind, Kind::Unusable);
    EXPECT_EQ(tooLarge.refusal->message, "The file is larger than 16 MB, far more than the tiles of any TileSet.");

    // The depth is refused by name, whatever the bytes are.
    const RawTilesRead wrongDepth = ReadRawTileFile(Bytes{0x10, 0xff}, {RawTileDepth::EightBpp, true}, TileMode::FourBpp);
    ASSERT_FALSE(wrongDepth.ok());
    EXPECT_EQ(wrongDepth.refusal->kind, Kind::DoesNotFit);
}

}  // namespace
}  // namespace quil
