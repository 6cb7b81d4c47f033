/*
 * Writes tile sets with EncodeTileSetFile and reads the bytes back through the program's own
 * readers, so that indices, depth and colours are compared as a later load would see them. PNGs go
 * through LoadPNG, which hands its result to a sink; console tile data goes through
 * ReadRawTileFile. The TileSetOrigin of a set steers the kind, depth and compression written, and
 * the last test checks that the written bytes lead back to an equal origin. Sets that cannot be
 * written must give a refusal.
 */
#include "TileSetFixtures.h"

#include "convert/CompressionKind.h"
#include "convert/RawTileData.h"
#include "png/LoadPNG.h"
#include "png/MemoryPicture.h"
#include "png/PaletteIndexSink.h"
#include "tiles/TileSetEditor.h"
#include "tiles/TileSetOrigins.h"
#include "tiles/TileSetWriter.h"

#include <gtest/gtest.h>

#include <random>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Sink : PaletteIndexSink {
    void TakeIndices(std::int32_t w, std::int32_t h, std::vector<std::uint8_t>&& taken,
                     std::span<const std::uint8_t> triples) override
    {
        width = w;
        height = h;
        indices = std::move(taken);
        // Copied, because a span owns no memory and this sink outlives the loader that passes it.
        palette.assign(triples.begin(), triples.end());
    }
    int width = 0, height = 0;
    Bytes indices;
    Bytes palette;
};

struct ReadBack {
    // Colour types are numbered as in the PNG format: 0 is greyscale, 3 is indexed.
    int bitDepth = 0, colourType = 0;
    Sink sink;
};

// The picture and the sink must be set before the file is opened, since opening is the step that
// fills read.sink.
ReadBack LoadWithTheLoader(const Bytes& file)
{
    ReadBack read;
    MemoryPicture picture;
    LoadPNG loader;
    loader.PicBox(&picture);
    loader.IndexSink(&read.sink);
    loader.OpenPNGfromMemory(file);
    // ASSERT cannot be used in a function that returns a value, so after a failed load the caller
    // still gets a ReadBack and its own checks run on it.
    EXPECT_EQ(loader.ErrorNumber(), 0);
    read.bitDepth = loader.Bitdepht();
    read.colourType = loader.ColorType();
    return read;
}

// Gives red, green and blue in the order of a PNG palette and drops the top byte: 0x112233 becomes
// 0x11, 0x22, 0x33.
Bytes Triples(const std::vector<std::uint32_t>& colours)
{
    Bytes out;
    for (const std::uint32_t c : colours)
        out.insert(out.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8), static_cast<std::uint8_t>(c)});
    return out;
}

// A colour table as a paint program writes it: 8 bits a channel, not cut to
// console colours.
std::vector<std::uint32_t> FileColours(int count)
{
    // Seeded with the count, so a table of a given size is the same on each call.
    std::mt19937 random(static_cast<std::uint32_t>(count));
    std::vector<std::uint32_t> colours(static_cast<std::size_t>(count));
    for (std::uint32_t& c : colours) c = random() & 0xffffffu;
    return colours;
}

// Depth 4 gives 16 colours, both in the file's table and as the limit of the indices. The set's
// own colour table is made separately by DistinctTiles, so a test can tell which of the two was
// written.
TileSet Indexed(int wide, int high, int depth)
{
    TileSetOrigin origin{"tiles.png", TileSetFileKind::IndexedPng, depth, CompressionKind::None, FileColours(1 << depth)};
    return test::DistinctTiles(wide, high, 1 << depth, origin);
}

TEST(TileSetWriter, IndexedPngsKeepTheirOwnColourTableAndDepth)
{
    struct Case {
        const char* name;
        TileSet tiles;
        int depth;
    };
    const Case cases[] = {{"4-bit title screen", Indexed(16, 8, 4), 4}, {"256 colours", Indexed(16, 16, 8), 8},
                          {"2-bit", Indexed(3, 5, 2), 2}, {"1-bit", Indexed(1, 1, 1), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TileSetFile file = EncodeTileSetFile(c.tiles);
        ASSERT_TRUE(file.ok()) << file.refusal;
        const ReadBack read = LoadWithTheLoader(file.bytes);
        EXPECT_EQ(read.bitDepth, c.depth);
        EXPECT_EQ(read.colourType, 3);
        EXPECT_EQ(read.sink.indices, c.tiles.indices().indices);
        EXPECT_EQ(read.sink.palette, Triples(c.tiles.origin().fileColours));
    }
}

TEST(TileSetWriter, APaintedIndexPastTheDepthRaisesItAndExtendsTheTable)
{
    TileSet tiles = Indexed(2, 2, 2);
    const std::vector<TilePixelPoint> stroke = {{3, 4}};
    // Two bits hold indices 0 to 3, so 9 does not fit, and the next depth a PNG can have is 4.
    ASSERT_TRUE(TileSetEditor::paint(tiles, stroke, 9).ok());
    const ReadBack read = LoadWithTheLoader(EncodeTileSetFile(tiles).bytes);
    EXPECT_EQ(read.bitDepth, 4);
    EXPECT_EQ(read.sink.indices, tiles.indices().indices);
    // Entries 0 to 9: the table grows just far enough to cover the painted index, not to all 16
    // that the depth allows.
    ASSERT_EQ(read.sink.palette.size(), 10u * 3);
    // These 12 bytes are the four colours the file had, which must come first and unchanged.
    EXPECT_EQ(Bytes(read.sink.palette.begin(), read.sink.palette.begin() + 12), Triples(tiles.origin().fileColours));
}

TEST(TileSetWriter, GreyscaleIndexImagesStayGreyscaleOfTheirDepth)
{
    for (const int depth : {4, 8}) {
        SCOPED_TRACE(depth);
        TileSet tiles = test::DistinctTiles(8, 4, 1 << depth, {"tiles.png", TileSetFileKind::GreyscalePng, depth, CompressionKind::None, {}});
        // Leaves 31 tiles in 4 rows of 8. The unused last place is still part of the image, and
        // its indices are compared too.
        TileSetEditor::remove(tiles, 3);
        const TileSetFile file = EncodeTileSetFile(tiles);
        ASSERT_TRUE(file.ok());
        const ReadBack read = LoadWithTheLoader(file.bytes);
        EXPECT_EQ(read.bitDepth, depth);
        EXPECT_EQ(read.colourType, 0);
        EXPECT_EQ(read.sink.indices, tiles.indices().indices);
    }
}

TEST(TileSetWriter, ConsoleTileDataStaysOfItsDepthAndCompression)
{
    struct Case {
        const char* name;
        int depth;
        CompressionKind compression;
        int deleted;  // tiles deleted first, so that the last row is not full
    };
    for (const Case& c : {Case{"4bpp", 4, CompressionKind::None, 0}, Case{"4bpp.lz", 4, CompressionKind::Lz77, 3},
                          Case{"4bpp.rl", 4, CompressionKind::RunLength, 1}, Case{"8bpp", 8, CompressionKind::None, 5},
                          Case{"8bpp.lz", 8, CompressionKind::Lz77, 0}}) {
        SCOPED_TRACE(c.name);
        TileSet tiles = test::DistinctTiles(16, 3, 1 << c.depth,
                                            {std::string("tiles.") + c.name, TileSetFileKind::ConsoleTiles, c.depth, c.compression, {}});
        // Removes the first tile each time, so the others move down: three deletions leave 45 of
        // 48 tiles and three unused places in the last row.
        for (int i = 0; i < c.deleted; ++i) TileSetEditor::remove(tiles, 0);
        const TileSetFile file = EncodeTileSetFile(tiles);
        ASSERT_TRUE(file.ok()) << file.refusal;
        EXPECT_EQ(DetectCompression(file.bytes), c.compression);

        const RawTileDepth depth = c.depth == 4 ? RawTileDepth::FourBpp : RawTileDepth::EightBpp;
        const RawTilesRead read = ReadRawTileFile(file.bytes, {depth, c.compression != CompressionKind::None},
                                                  c.depth == 4 ? TileMode::FourBpp : TileMode::EightBppText);
        ASSERT_TRUE(read.ok()) << read.refusal->message;
        // The sheet read is as wide as the tile set, so the indices compare whole.
        ASSERT_EQ(read.sheet.width, tiles.width());
        // Only tiles in use may be written, without the rest of the last row. For 45 tiles that is
        // 2880 pixels, or 1440 bytes at two pixels a byte, measured after decompression where the
        // file is compressed.
        const std::size_t used = static_cast<std::size_t>(tiles.tileCount()) * kTilePixelCount;
        const TileSheet written{tiles.width(), tiles.height(), tiles.indices().indices};
        // The sheet read can hold more tiles than the set, because its last row is filled up;
        // those past tileCount() must be blank.
        for (int t = 0; t < read.sheet.tileCount(); ++t)
            EXPECT_EQ(read.sheet.tile(t), t < tiles.tileCount() ? written.tile(t) : TilePixels{}) << "tile " << t;
        const DecompressResult data = c.compression == CompressionKind::None ? DecompressResult{} : Decompress(file.bytes);
        EXPECT_EQ(c.compression == CompressionKind::None ? file.bytes.size() : data.bytes.size(),
                  used / (c.depth == 4 ? 2 : 1));
    }
}

TEST(TileSetWriter, RefusesWhatItCannotWriteRight)
{
    // With 32 colours the indices go up to 31, while four bits end at 15. The writer must refuse
    // instead of cutting them off.
    TileSet wide = test::DistinctTiles(2, 1, 32, {"tiles.4bpp", TileSetFileKind::ConsoleTiles, 4, CompressionKind::None, {}});
    const TileSetFile file = EncodeTileSetFile(wide);
    EXPECT_FALSE(file.ok());
    EXPECT_NE(file.refusal.find("16-colour"), std::string::npos);
    const TileSet trueColour(8, 8, std::vector<std::uint32_t>(64, 0xff000000u), std::nullopt);
    EXPECT_FALSE(EncodeTileSetFile(trueColour).ok());
}

TEST(TileSetWriter, OtherImagesBecomeIndexedPngsOfTheirColourTable)
{
    // This origin has no file colours, so the palette written must be the set's own colour table,
    // with 200 entries and no padding to 256.
    TileSet tiles = test::DistinctTiles(4, 2, 200, {"tiles.gif", TileSetFileKind::OtherImage, 8, CompressionKind::None, {}});
    // The origin the set has once it is saved under the new path; the kind changes with it, as the
    // writer makes a PNG of such an image.
    const TileSetOrigin saved = SavedOrigin(tiles.origin(), "tiles.png");
    EXPECT_EQ(saved.kind, TileSetFileKind::IndexedPng);
    EXPECT_EQ(saved.path, "tiles.png");
    const ReadBack read = LoadWithTheLoader(EncodeTileSetFile(tiles).bytes);
    EXPECT_EQ(read.bitDepth, 8);
    EXPECT_EQ(read.sink.indices, tiles.indices().indices);
    ASSERT_EQ(read.sink.palette.size(), 200u * 3);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(PaletteFromRgbTriples(read.sink.palette)[i], tiles.indices().colourTable[i]);
}

}  // namespace
}  // namespace quil

namespace quil {
namespace {

// What a file read again says of its kind is what the tile set was written as.
TEST(TileSetOrigins, AWrittenFileReadsBackAsTheSameOrigin)
{
    const TileSet cases[] = {
        Indexed(4, 2, 4),
        Indexed(4, 2, 8),
        test::DistinctTiles(4, 2, 4, {"g.png", TileSetFileKind::GreyscalePng, 2, CompressionKind::None, {}}),
        test::DistinctTiles(4, 2, 16, {"t.4bpp.lz", TileSetFileKind::ConsoleTiles, 4, CompressionKind::Lz77, {}}),
        test::DistinctTiles(4, 2, 16, {"t.8bpp", TileSetFileKind::ConsoleTiles, 8, CompressionKind::None, {}}),
        test::DistinctTiles(4, 2, 16, {"t.4bpp.rl", TileSetFileKind::ConsoleTiles, 4, CompressionKind::RunLength, {}}),
    };
    for (const TileSet& tiles : cases) {
        SCOPED_TRACE(tiles.origin().path);
        const TileSetFile file = EncodeTileSetFile(tiles);
        const bool console = tiles.origin().kind == TileSetFileKind::ConsoleTiles;
        // Whether the file is console tile data, and of which depth, is passed in. The whole
        // origin is compared, so path, kind, depth, compression and file colours must all agree.
        EXPECT_EQ(OriginOfTileSetFile(tiles.origin().path, file.bytes, console, tiles.origin().bitDepth), tiles.origin());
    }
    const Bytes truecolour = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                              0, 0, 0, 8, 0, 0, 0, 8, 8, 2, 0, 0, 0, 0, 0, 0, 0};
    // A truecolour PNG has no palette indices, so it may not count as an indexed one.
    EXPECT_EQ(OriginOfTileSetFile("rgb.png", truecolour, false, 8).kind, TileSetFileKind::OtherImage);
    // Only 20 of the 33 bytes are left, which ends the file inside its header; this must give the
    // same kind.
    EXPECT_EQ(OriginOfTileSetFile("cut.png", Bytes(truecolour.begin(), truecolour.begin() + 20), false, 8).kind,
              TileSetFileKind::OtherImage);
}

}  // namespace
}  // namespace quil
