/*
 * Feeds LoadPNG with files built chunk by chunk and checks what it reads from them: the header
 * fields, texts, time, gamma, background colour and error number. PngBuilder writes the chunks,
 * and Load opens the bytes and returns the loader's error. Many tests leave out the image data:
 * such a load ends in an error, but the chunks read on the way still fill the properties. Error
 * and properties outlive a load, so tests use a new loader where they need a clean start, and
 * reuse one where the carrying over is the point.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include "PngTestSupport.h"
#include "png/PngError.h"
#include "png/ResourceTable.h"

namespace quil::pngtest {
namespace {

using namespace std::string_literals;

// A 1x1 8-bit grey image of level 0x80.
Bytes GreyPixelData() {
    // The leading zero is the filter byte that begins a PNG row; the grey level follows.
    return {0, 0x80};
}

// Holds nothing beyond the header, so that each test can add its own chunks before ending the
// file.
PngBuilder GreyImage() {
    PngBuilder png;
    png.Header(1, 1, 8, 0);
    return png;
}

Bytes Deflated(const std::string& text) {
    // compressBound gives the room needed in the worst case. compress2 then stores the real size
    // in length, and the buffer is cut to it.
    uLongf length = compressBound(static_cast<uLong>(text.size()));
    Bytes out(length);
    compress2(out.data(), &length, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 9);
    out.resize(length);
    return out;
}

// The number returned may stem from an earlier load, since a successful one does not reset it. Use
// a new loader when the result must belong to this file alone.
int Load(LoadPNG& loader, const Bytes& png) {
    loader.OpenPNGfromMemory(png);
    return loader.ErrorNumber();
}

TEST(ChunkReading, StructuralErrorsSetTheirNumberAndDrawNothing) {
    const Bytes good = GreyImage().ImageData(GreyPixelData()).End().bytes;
    Bytes badFirstByte = good;
    badFirstByte[0] = 0x88;
    Bytes badLastSignatureByte = good;
    badLastSignatureByte[7] = 0;
    const Bytes cutInIdat(good.begin(), good.end() - 16);
    // An empty IEND takes 12 bytes: length, type and CRC of 4 each. Cutting 4 loses its CRC, and
    // cutting 12 removes the chunk.
    const Bytes noCrcAfterIend(good.begin(), good.end() - 4);
    const Bytes noIend(good.begin(), good.end() - 12);
    // The length claims almost 4 GiB while 64 bytes follow. Added to the read position in 32 bits
    // it would wrap round to a small number and seem to fit.
    const Bytes hugeLength = Concat({GreyImage().bytes, Be32(0xfffffff0u), Ascii("IDAT"), Bytes(64, 0)});
    struct Case {
        const char* what;
        Bytes png;
        int error;
    };
    const Case cases[] = {
        {"first byte not 137", badFirstByte, PngBadSignature},
        {"signature's last byte", badLastSignatureByte, PngBadSignature},
        {"shorter than a signature", Bytes{137, 80, 78}, PngBadSignature},
        {"empty", Bytes{}, PngBadSignature},
        {"cut inside IDAT data", cutInIdat, PngTruncatedChunk},
        {"IEND without its CRC", noCrcAfterIend, PngTruncatedChunk},
        {"no IEND", noIend, PngTruncatedChunk},
        {"length near 4 GiB", hugeLength, PngTruncatedChunk},
        {"no IDAT", GreyImage().End().bytes, PngNoImageData},
        {"only an empty IDAT", GreyImage().Chunk("IDAT", {}).End().bytes, PngNoImageData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MemoryPicture picture(1, 1);
        LoadPNG loader;
        loader.PicBox(&picture);
        EXPECT_EQ(Load(loader, c.png), c.error);
        // A failed load must leave the picture as it was, neither committed nor cleared.
        EXPECT_EQ(picture.commitCount(), 0);
        EXPECT_EQ(picture.clearCount(), 0);
    }
}

TEST(ChunkReading, ChunksBeforeAnErrorStayInTheProperties) {
    // The IDAT announces 100 bytes and the file ends right after its type, so the error comes
    // after the text was stored. The s suffix keeps the NUL inside the literal; a plain C string
    // would end there.
    const Bytes png = Concat({GreyImage().Chunk("tEXt", Ascii("A\0b"s)).bytes, Be32(100), Ascii("IDAT")});
    LoadPNG loader;
    EXPECT_EQ(Load(loader, png), PngTruncatedChunk);
    EXPECT_EQ(loader.Width(), 1);
    EXPECT_EQ(loader.Text(), "A\0b\0"s);
}

TEST(ChunkReading, HeaderFieldsAreReadUnvalidated) {
    LoadPNG loader;
    // Width 300 and height 0x12345 need more than one byte, so a wrong byte order would show. The
    // five bytes after them are depth, colour type, compression, filter and interlacing, in that
    // order. Filter 1 is not a method PNG defines, yet it is reported as it stands.
    Load(loader, PngBuilder()
                     .Chunk("IHDR", Concat({Be32(300), Be32(0x12345), Bytes{16, 6, 0, 1, 1}}))
                     .End()
                     .bytes);
    EXPECT_EQ(loader.Width(), 300);
    EXPECT_EQ(loader.Height(), 0x12345);
    EXPECT_EQ(loader.Bitdepht(), 16);
    EXPECT_EQ(loader.ColorType(), 6);
    EXPECT_EQ(loader.Compression(), 0);
    EXPECT_EQ(loader.Filter(), 1);
    EXPECT_EQ(loader.Interlacing(), 1);
}

TEST(ChunkReading, EmptyAndUnknownChunksAreSteppedOver) {
    const Bytes png = GreyImage()
                          .Chunk("tEXt", {})
                          .Chunk("IDAT", {})
                          .Chunk("QQQQ", Bytes(5, 1))
                          .Chunk("sBIT", Bytes{8})
                          .ImageData(GreyPixelData())
                          .Chunk("tEXt", {})
                          .End()
                          .bytes;
    TileSetLoad load(1, 1);
    load.Open(png);
    EXPECT_EQ(load.loader.ErrorNumber(), PngNoError);
    EXPECT_EQ(load.picture.pixel(0, 0), 0xff808080u);
    // Each empty tEXt still adds its closing NUL, and there are two of them.
    EXPECT_EQ(load.loader.Text(), "\0\0"s);
}

TEST(ChunkReading, IdatChunksJoinInFileOrderEvenWhenApart) {
    // One row of three pixels: the filter byte 0 and then the greys 0x10, 0x20 and 0x30.
    const Bytes stream = Deflated("\0\x10\x20\x30"s);
    // The cut falls behind the two-byte zlib header, inside the compressed data, so neither part
    // can be inflated alone. The tEXt chunk between them must not end the joining.
    const Bytes first(stream.begin(), stream.begin() + 3);
    const Bytes second(stream.begin() + 3, stream.end());
    TileSetLoad load(3, 1);
    load.Open(PngBuilder()
                  .Header(3, 1, 8, 0)
                  .Chunk("IDAT", first)
                  .Chunk("tEXt", Ascii("k\0v"s))
                  .Chunk("IDAT", second)
                  .End()
                  .bytes);
    EXPECT_EQ(load.loader.ErrorNumber(), PngNoError);
    EXPECT_EQ(load.picture.pixel(2, 0), 0xff303030u);
}

TEST(ChunkReading, TextChunksAppendWithNulAndKeepGrowingOnReuse) {
    const Bytes png = GreyImage()
                          .Chunk("tEXt", Ascii("Title\0A"s))
                          .Chunk("tEXt", Ascii("Author\0B\xe9"s))
                          .Chunk("zTXt", Concat({Ascii("Note\0\0"s), Deflated("compressed text")}))
                          .ImageData(GreyPixelData())
                          .End()
                          .bytes;
    LoadPNG loader;
    Load(loader, png);
    // The byte 0xe9 is an accented e in Latin-1 and comes out as the two UTF-8 bytes c3 a9. In a
    // zTXt chunk a method byte follows the keyword's NUL; it does not appear in the text.
    EXPECT_EQ(loader.Text(), "Title\0A\0Author\0B\xc3\xa9\0"s);
    EXPECT_EQ(loader.zText(), "Note\0compressed text\0"s);
    // A second load on the same loader appends to the texts of the first.
    Load(loader, GreyImage().Chunk("tEXt", Ascii("C\0D"s)).ImageData(GreyPixelData()).End().bytes);
    EXPECT_EQ(loader.Text(), "Title\0A\0Author\0B\xc3\xa9\0C\0D\0"s);
    EXPECT_EQ(loader.zText(), "Note\0compressed text\0"s);
}

TEST(ChunkReading, CompressedTextIsCutAtTwelveTimesItsSize) {
    const std::string text(5000, 'a');
    const Bytes stream = Deflated(text);
    LoadPNG loader;
    Load(loader, GreyImage().Chunk("zTXt", Concat({Ascii("K\0\0"s), stream})).End().bytes);
    // The limit counts the compressed bytes without the two-byte zlib header. With n = 30 it would
    // be 12 * 29 + 100 = 448 characters. Five thousand equal letters pack so tightly that the
    // limit is reached.
    const std::size_t n = stream.size() - 2;
    EXPECT_EQ(loader.zText(), "K\0"s + std::string(12 * (n - 1) + 100, 'a') + '\0');
}

TEST(ChunkReading, CompressedTextWithoutDataGivesAnEmptyText) {
    LoadPNG loader;
    Load(loader, GreyImage().Chunk("zTXt", Ascii("Key")).Chunk("zTXt", Ascii("K\0\0"s)).End().bytes);
    // A keyword with no NUL after it and one with no data after the method byte both give the
    // keyword, an empty text and the two NULs.
    EXPECT_EQ(loader.zText(), "Key\0\0K\0\0"s);
}

TEST(ChunkReading, ModificationTimeIsFormattedAndShortChunksIgnored) {
    struct Case {
        Bytes data;
        std::string expected;
    };
    // The year takes two bytes, high byte first, then come month, day, hour, minute and second.
    // Day and month change places in the output and are padded to two digits, but the year is not:
    // 812 stays 812. Second 60, a leap second, is passed on.
    const Case cases[] = {
        {Concat({Be16(2009), Bytes{3, 5, 14, 7, 9}}), "05.03.2009 14:07:09"},
        {Concat({Be16(2010), Bytes{1, 1, 0, 0, 0}}), "01.01.2010 00:00:00"},
        {Concat({Be16(812), Bytes{12, 31, 23, 59, 60}}), "31.12.812 23:59:60"},
    };
    for (const Case& c : cases) {
        LoadPNG loader;
        Load(loader, GreyImage().Chunk("tIME", c.data).End().bytes);
        EXPECT_EQ(loader.ModiTime(), c.expected);
        // The bytes 7 and 218 would be the year 2010, but the seconds are missing, so the earlier
        // time stays.
        Load(loader, GreyImage().Chunk("tIME", Bytes{7, 218, 1, 1, 0, 0}).End().bytes);
        EXPECT_EQ(loader.ModiTime(), c.expected) << "a 6-byte tIME is ignored";
    }
}

TEST(ChunkReading, GammaIsKeptAsReadAndShortChunksIgnored) {
    LoadPNG loader;
    Load(loader, GreyImage().Chunk("gAMA", Be32(45455)).End().bytes);
    // The chunk stores gamma times 100000, so 45455 is read as 0.45455.
    EXPECT_DOUBLE_EQ(loader.gama(), 0.45455);
    Load(loader, GreyImage().Chunk("gAMA", Bytes{0, 1, 2}).End().bytes);
    EXPECT_DOUBLE_EQ(loader.gama(), 0.45455);
}

TEST(ChunkReading, BackgroundColourFollowsColourTypeAndDepth) {
    const Bytes palette = {1, 2, 3, 10, 20, 30, 40, 50, 60, 70, 80, 90};
    struct Case {
        const char* what;
        int depth, colorType;
        Bytes bkgd;
        // Red is in the lowest byte: red 1, green 2, blue 3 gives 0x030201.
        std::int32_t expected;
    };
    // Samples are scaled to 0 to 255 by the depth's largest value and rounded. Grey 5 at 4 bits is
    // 5 * 255 / 15 = 85 or 0x55, and 0xab84 at 16 bits is 170.85, so 171 or 0xab. At 20 bits
    // 0xffff gives 15.94, so 16 or 0x10. Palette entry 3 is the last of the four, 70, 80, 90. A
    // chunk of the wrong length or an index past the palette gives black.
    const Case cases[] = {
        {"grey 1 at 1 bit is white", 1, 0, Be16(1), 0xffffff},
        {"grey 2 at 1 bit is out of range", 1, 0, Be16(2), 0},
        {"grey 5 at 4 bits", 4, 0, Be16(5), 0x555555},
        {"grey at 16 bits rounds", 16, 4, Be16(0xab84), 0xababab},
        {"grey of 1 byte", 8, 0, Bytes{5}, 0},
        {"rgb at 8 bits", 8, 2, Concat({Be16(1), Be16(2), Be16(3)}), 0x030201},
        {"rgb at 16 bits rounds", 16, 6, Concat({Be16(0xffff), Be16(0x8080), Be16(0x0081)}), 0x0180ff},
        {"rgb above range saturates", 8, 2, Concat({Be16(300), Be16(0), Be16(0)}), 0x0000ff},
        {"grey at 17 bits scales by 2^17 - 1", 17, 0, Be16(0xffff), 0x7f7f7f},
        {"rgb at 20 bits", 20, 2, Concat({Be16(0xffff), Be16(0x1000), Be16(0)}), 0x000110},
        {"grey at depth 0", 0, 0, Be16(0), 0},
        {"rgb of 2 bytes", 8, 2, Be16(1), 0},
        {"palette entry", 8, 3, Bytes{3}, 0x5a5046},
        {"palette index beyond", 8, 3, Bytes{5}, 0},
        {"palette of 2 bytes", 8, 3, Bytes{0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadPNG loader;
        Load(loader, PngBuilder().Header(1, 1, c.depth, c.colorType).Chunk("PLTE", palette).Chunk("bKGD", c.bkgd).End().bytes);
        // The flag says only that the chunk was there; it is set even when the colour cannot be
        // used.
        EXPECT_TRUE(loader.HasBKGDChunk());
        EXPECT_EQ(loader.BkgdColor(), c.expected);
    }
}

TEST(ChunkReading, BackgroundColourKeepsItsValueForAnUnknownColourType) {
    LoadPNG loader;
    Load(loader, PngBuilder().Header(1, 1, 8, 2).Chunk("bKGD", Concat({Be16(9), Be16(9), Be16(9)})).End().bytes);
    // Colour type 5 does not exist in PNG, so there is no way to read the chunk, and the colour of
    // the first load stays.
    Load(loader, PngBuilder().Header(1, 1, 8, 5).Chunk("bKGD", Be16(1)).End().bytes);
    EXPECT_EQ(loader.BkgdColor(), 0x090909);
}

TEST(ChunkReading, ReuseResetsOnlyTheChunkFlags) {
    LoadPNG loader;
    Load(loader, GreyImage()
                     .Chunk("bKGD", Be16(0x40))
                     .Chunk("tRNS", Be16(0))
                     .Chunk("gAMA", Be32(100000))
                     .Chunk("tIME", Concat({Be16(2001), Bytes{2, 3, 4, 5, 6}}))
                     .ImageData(GreyPixelData())
                     .End()
                     .bytes);
    EXPECT_TRUE(loader.HasBKGDChunk());
    EXPECT_TRUE(loader.HaveTransparence());
    // The second file has none of the optional chunks. The two flags must go back to false, while
    // colour, gamma and time keep the values of the first file.
    Load(loader, PngBuilder().Header(2, 1, 8, 0).End().bytes);
    EXPECT_FALSE(loader.HasBKGDChunk());
    EXPECT_FALSE(loader.HaveTransparence());
    EXPECT_EQ(loader.ErrorNumber(), PngNoImageData);
    EXPECT_EQ(loader.Width(), 2);
    EXPECT_EQ(loader.BkgdColor(), 0x404040);
    EXPECT_DOUBLE_EQ(loader.gama(), 1.0);
    EXPECT_EQ(loader.ModiTime(), "03.02.2001 04:05:06");
    // A later failure replaces the earlier number, but the good file after it does not bring the
    // number back to PngNoError.
    Load(loader, Bytes{0});
    EXPECT_EQ(loader.ErrorNumber(), PngBadSignature);
    Load(loader, GreyImage().ImageData(GreyPixelData()).End().bytes);
    EXPECT_EQ(loader.ErrorNumber(), PngBadSignature) << "a load never clears the error";
}

TEST(ChunkReading, ShortHeaderCountsMissingBytesAsZeroAndIsRefused) {
    MemoryPicture picture(1, 1);
    LoadPNG loader;
    loader.PicBox(&picture);
    // Nine of the header's thirteen bytes: colour type, compression, filter and interlacing are
    // missing and read as 0, which is a plain grey image.
    Load(loader, PngBuilder().Chunk("IHDR", Concat({Be32(1), Be32(1), Bytes{8}})).ImageData(GreyPixelData()).End().bytes);
    EXPECT_EQ(loader.Width(), 1);
    EXPECT_EQ(loader.Bitdepht(), 8);
    EXPECT_EQ(loader.ColorType(), 0);
    EXPECT_EQ(loader.Interlacing(), 0);
    EXPECT_EQ(loader.ErrorNumber(), PngNoError) << "the zero fields happen to form a valid grey header";
    // Only the width is present. Height and depth become 0, which cannot be decoded, so the load
    // is refused.
    Load(loader, PngBuilder().Chunk("IHDR", Be32(1)).ImageData(GreyPixelData()).End().bytes);
    EXPECT_EQ(loader.Height(), 0);
    EXPECT_EQ(loader.ErrorNumber(), PngUndecodable);
}

TEST(ChunkReading, FilesAndResourcesLoadLikeMemory) {
    const Bytes png = GreyImage().ImageData(GreyPixelData()).End().bytes;
    ResourceTable resources;
    resources.Add("101", "PNG", png);
    MemoryPicture picture(1, 1);
    LoadPNG loader;
    loader.PicBox(&picture);
    loader.OpenPNGfromRes(resources, "101", "PNG");
    EXPECT_EQ(loader.ErrorNumber(), PngNoError);
    EXPECT_EQ(picture.pixel(0, 0), 0xff808080u);
    // The type is part of the lookup: 101 exists as PNG but not as BMP. A resource that is not
    // found ends in the same error as empty data.
    loader.OpenPNGfromRes(resources, "101", "BMP");
    EXPECT_EQ(loader.ErrorNumber(), PngBadSignature);

    // A new loader is needed, because the one above now carries PngBadSignature.
    LoadPNG fromFile;
    EXPECT_EQ(fromFile.OpenPNG(SuitePath("basn0g08.png")), 0);
    EXPECT_EQ(fromFile.ErrorNumber(), PngNoError);
    EXPECT_EQ(fromFile.Width(), 32);
    // A file that cannot be opened is reported through the error number, just like data without a
    // signature.
    fromFile.OpenPNG("/nonexistent/file.png");
    EXPECT_EQ(fromFile.ErrorNumber(), PngBadSignature);
}

}  // namespace
}  // namespace quil::pngtest
