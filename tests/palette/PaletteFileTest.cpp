/*
 * Builds palette files of each supported kind as bytes in memory, gives them to ReadPaletteFile
 * with a file name, and checks either the colours or the exact text of the problem. The builders
 * share one colour formula, so TripleColour gives the expected value whatever the format. Text
 * palettes and images are known by their contents, while raw palettes and Adobe tables depend on
 * the ending of the name. A last test compares real PNG images with what libpng reads from them.
 */
#include "palette/ConsoleColour.h"
#include "palette/PaletteFile.h"

#include <png.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes its bytes by value, so the caller's file stays whole. A length above the size would pad
// with zeros instead of cutting.
Bytes Cut(Bytes bytes, std::size_t length)
{
    bytes.resize(length);
    return bytes;
}

Bytes Text(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The cast keeps the low byte of each value, which the builders rely on when a formula runs past
// 255 or below 0.
void Append(Bytes& bytes, std::initializer_list<int> values)
{
    for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
}

// Lowest byte first, as bitmap headers need: 1078 becomes 36 04 00 00 in hex.
void AppendLittle32(Bytes& bytes, std::uint32_t value)
{
    Append(bytes, {int(value & 0xff), int((value >> 8) & 0xff), int((value >> 16) & 0xff), int(value >> 24)});
}

// Highest byte first, as PNG chunk lengths need: 21 becomes 00 00 00 15 in hex.
void AppendBig32(Bytes& bytes, std::uint32_t value)
{
    Append(bytes, {int(value >> 24), int((value >> 16) & 0xff), int((value >> 8) & 0xff), int(value & 0xff)});
}

// n colours (i * 3, 255 - i, i) as RGB triples.
Bytes Triples(int n)
{
    Bytes bytes;
    // Red wraps from i = 86 on (258 becomes 2). Green turns negative above i = 255 and wraps in
    // Append, so palettes of 300 colours can be built too.
    for (int i = 0; i < n; ++i) Append(bytes, {(i * 3) & 0xff, 255 - i, i});
    return bytes;
}

std::uint32_t TripleColour(int i)
{
    // The expected colour goes through ConsoleColour because the reader returns colours as the
    // console shows them, not the 8-bit values stored in the file.
    return ConsoleColour(static_cast<std::uint8_t>((i * 3) & 0xff), static_cast<std::uint8_t>(255 - i),
                         static_cast<std::uint8_t>(i));
}

std::string ColourLines(int n, const char* suffix = "")
{
    std::string lines;
    // The masks keep each number within 0 to 255 even for long lists. A palette of 257 or 300
    // lines therefore fails for its count and not for a bad colour line. The suffix goes before
    // the line end, where GIMP files keep a colour's name.
    for (int i = 0; i < n; ++i)
        lines += std::to_string((i * 3) & 0xff) + " " + std::to_string((255 - i) & 0xff) + " " + std::to_string(i & 0xff) + suffix +
                 "\r\n";
    return lines;
}

Bytes Jasc(int n) { return Text("JASC-PAL\r\n0100\r\n" + std::to_string(n) + "\r\n" + ColourLines(n)); }

Bytes Act(int n, bool trailer)
{
    Bytes bytes = Triples(n);
    // The table has a fixed size of 768 bytes. Fewer colours are padded with zeros, and the 900
    // bytes of 300 colours are cut, so that case has a valid length and only its trailer is wrong.
    bytes.resize(768, 0);
    // The trailer gives the count with its high byte first, so 300 is 01 2c in hex, followed by
    // two more bytes.
    if (trailer) Append(bytes, {n >> 8, n & 0xff, 0xff, 0xff});
    return bytes;
}

// A bitmap header with the given bit count and colour table of n entries.
Bytes Bmp(int bitCount, int n, std::uint32_t colorsUsed)
{
    Bytes bytes = Text("BM");
    // The file size and the reserved field stay 0; the good bitmap cases show that the reader does
    // not need them.
    AppendLittle32(bytes, 0);
    AppendLittle32(bytes, 0);
    // The pixel data would start after the 14-byte file header, the 40-byte info header and the
    // table: 1078 for 256 colours.
    AppendLittle32(bytes, 14 + 40 + 4 * n);
    AppendLittle32(bytes, 40);
    AppendLittle32(bytes, 8);
    AppendLittle32(bytes, 8);
    // One plane, then the bit count, each as two bytes with the low one first.
    Append(bytes, {1, 0, bitCount, 0});
    for (int field = 0; field < 4; ++field) AppendLittle32(bytes, 0);
    // Zero means a full table for the bit count, so 256 colours at 8 bits. The 4-bit case gives 5
    // here and must yield 5 colours, not 16.
    AppendLittle32(bytes, colorsUsed);
    AppendLittle32(bytes, 0);
    // Bitmap entries run blue, green, red and a spare byte, the reverse of Triples, so a reader
    // that mixes up the order fails.
    for (int i = 0; i < n; ++i) Append(bytes, {i, 255 - i, (i * 3) & 0xff, 0});
    return bytes;
}

Bytes Gif(int tableBits, bool withTable)
{
    Bytes bytes = Text("GIF89a");
    // After the 8 by 8 size comes the flag byte: the top bit says that a global colour table
    // follows, and the low three bits hold the table bits less one. Four table bits give 0x83 and
    // 16 colours.
    Append(bytes, {8, 0, 8, 0, (withTable ? 0x80 : 0) | (tableBits - 1), 0, 0});
    if (withTable) {
        const Bytes table = Triples(1 << tableBits);
        bytes.insert(bytes.end(), table.begin(), table.end());
    }
    // The trailer byte follows at once, so the file has a colour table but no image.
    Append(bytes, {0x3b});
    return bytes;
}

Bytes PngChunk(const char* type, const Bytes& data)
{
    Bytes bytes;
    // The length counts the data alone, without the type or the CRC.
    AppendBig32(bytes, static_cast<std::uint32_t>(data.size()));
    // Copies exactly four characters, so the type must have at least that many.
    bytes.insert(bytes.end(), type, type + 4);
    bytes.insert(bytes.end(), data.begin(), data.end());
    AppendBig32(bytes, 0);  // the colour table reader does not check CRCs
    return bytes;
}

Bytes Png(const Bytes& plte, bool withPlte)
{
    Bytes bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The header chunk has its proper 13 bytes, all zero, so the colours can come only from PLTE.
    // PLTE stands before IDAT, as PNG demands; when it is left out, the empty entry adds no bytes
    // and IDAT comes straight after the header.
    const Bytes parts[] = {PngChunk("IHDR", Bytes(13, 0)), withPlte ? PngChunk("PLTE", plte) : Bytes{},
                           PngChunk("IDAT", Bytes(4, 0)), PngChunk("IEND", {})};
    for (const Bytes& part : parts) bytes.insert(bytes.end(), part.begin(), part.end());
    return bytes;
}

struct GoodCase {
    const char* name;
    Bytes bytes;
    const char* fileName;
    int count;
};

// Every kind read, checked colour by colour against TripleColour.
TEST(PaletteFileTest, EveryKindGivesItsColoursAsTheConsoleShowsThem)
{
    // Several names say nothing about the kind, such as "x" and "a.dat", so those files must be
    // known by their contents. "A.ACT" shows that the ending may be in capitals, and its trailer
    // limits the full-sized table to 40 colours.
    const GoodCase cases[] = {
        {"JASC-PAL", Jasc(16), "a.pal", 16},
        {"JASC-PAL of 256", Jasc(256), "a.txt", 256},
        {"JASC-PAL, Unix lines", Text("JASC-PAL\n0100\n3\n0 255 0\n3 254 1\n6 253 2"), "a.pal", 3},
        {"GIMP", Text("GIMP Palette\nName: Test\nColumns: 16\n# made by hand\n" + ColourLines(20, "\tname")),
         "a.gpl", 20},
        {"GIMP with a byte order mark", Text("\xef\xbb\xbfGIMP Palette\n" + ColourLines(2)), "x", 2},
        {"Adobe colour table", Act(256, false), "a.act", 256},
        {"Adobe colour table with trailer", Act(40, true), "A.ACT", 40},
        {"8-bit bitmap", Bmp(8, 256, 0), "a.bmp", 256},
        {"4-bit bitmap with colours used", Bmp(4, 5, 5), "a.dat", 5},
        {"1-bit bitmap", Bmp(1, 2, 0), "a.bmp", 2},
        {"GIF", Gif(4, true), "a.gif", 16},
        {"PNG", Png(Triples(7), true), "a.png", 7},
    };
    for (const GoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PaletteRead read = ReadPaletteFile(c.bytes, c.fileName);
        // The message is built only on failure, when there is a problem to describe.
        ASSERT_FALSE(read.problem) << Describe(*read.problem);
        EXPECT_EQ(read.palette.count, c.count);
        // Goes over all slots, not just the count, since those past the palette must be opaque
        // black.
        for (int i = 0; i < kPaletteColours; ++i) {
            ASSERT_EQ(read.palette[i], i < c.count ? TripleColour(i) : 0xff000000u) << "slot " << i;
        }
    }
}

TEST(PaletteFileTest, RawColoursAreFifteenBitsOfWhichOnly256Count)
{
    Bytes bytes;
    // The 600 bytes hold 300 colours. A raw file states no count, so the surplus is dropped
    // without a problem, whereas formats that give a count above 256 are refused.
    for (int i = 0; i < 300; ++i) Append(bytes, {(i * 37) & 0xff, (i * 11) & 0xff});
    for (const char* name : {"a.pal", "b.PAL", "c.bin", "d.gbapal"}) {
        SCOPED_TRACE(name);
        const PaletteRead read = ReadPaletteFile(bytes, name);
        ASSERT_FALSE(read.problem);
        EXPECT_EQ(read.palette.count, 256);
        for (int i = 0; i < 256; ++i) {
            const unsigned stored = bytes[2 * i] | (bytes[2 * i + 1] << 8);
            // Repeats the top three bits below the five, so that 31 becomes 255, 16 becomes 132
            // and 0 stays 0.
            const auto widen = [](unsigned v) { return (v << 3) | (v >> 2); };
            // Red sits in the lowest five bits of the stored value and blue in the highest, the
            // reverse of the result.
            const std::uint32_t expected = 0xff000000u | (widen(stored & 31) << 16) |
                                           (widen((stored >> 5) & 31) << 8) | widen((stored >> 10) & 31);
            ASSERT_EQ(read.palette[i], expected) << i;
        }
    }
    // The bytes make 0x801f: red is 31, and the top bit belongs to no channel and must not change
    // the colour.
    const PaletteRead one = ReadPaletteFile(Bytes{0x1f, 0x80}, "one.pal");
    ASSERT_FALSE(one.problem);
    EXPECT_EQ(one.palette.count, 1);
    EXPECT_EQ(one.palette[0], 0xffff0000u);
    EXPECT_EQ(one.palette[1], 0xff000000u);
}

struct BadCase {
    const char* name;
    Bytes bytes;
    const char* fileName;
    const char* message;
};

TEST(PaletteFileTest, EachBrokenFileNamesItsProblem)
{
    Bytes jascBadLine = Jasc(4);
    jascBadLine[jascBadLine.size() - 4] = 'x';
    const BadCase cases[] = {
        {"empty", {}, "a.pal", "The file is empty."},
        {"odd raw", Bytes(33, 1), "a.pal", "A raw palette has 2 bytes per colour, but this file has an odd length (33 bytes)."},
        {"JASC without version", Text("JASC-PAL\r\n0200\r\n1\r\n0 0 0\r\n"), "a.pal",
         "A JASC-PAL palette must begin with the lines \"JASC-PAL\" and \"0100\"."},
        {"JASC without count", Text("JASC-PAL\n0100\nsixteen\n"), "a.pal",
         "Line 3 of a JASC-PAL palette must give the number of colours."},
        {"JASC short", Text("JASC-PAL\n0100\n16\n" + ColourLines(5)), "a.pal",
         "The JASC-PAL palette gives 16 colours but ends after 5 of them."},
        {"JASC bad colour", jascBadLine, "a.pal", "Line 7 is not a colour: it must hold three numbers from 0 to 255."},
        {"JASC colour above 255", Text("JASC-PAL\n0100\n1\n0 256 0\n"), "a.pal",
         "Line 4 is not a colour: it must hold three numbers from 0 to 255."},
        {"JASC negative colour", Text("JASC-PAL\n0100\n1\n0 -1 0\n"), "a.pal",
         "Line 4 is not a colour: it must hold three numbers from 0 to 255."},
        {"JASC of 257", Jasc(257), "a.pal", "A palette holds at most 256 colours; this one has 257."},
        {"JASC of none", Text("JASC-PAL\n0100\n0\n"), "a.pal", "The palette holds no colours."},
        {"GIMP by name without header", Text("GIMP\n0 0 0\n"), "a.gpl",
         "A GIMP palette must begin with the line \"GIMP Palette\"."},
        {"GIMP of 300", Text("GIMP Palette\n" + ColourLines(300)), "a.gpl",
         "A palette holds at most 256 colours; this one has 300."},
        {"GIMP bad colour", Text("GIMP Palette\n# c\n1 2\n"), "a.gpl",
         "Line 3 is not a colour: it must hold three numbers from 0 to 255."},
        {"GIMP of none", Text("GIMP Palette\nName: x\n"), "a.gpl", "The palette holds no colours."},
        {"short Adobe table", Bytes(700, 0), "a.act",
         "An Adobe colour table has 768 bytes, or 772 with its trailer; this file has 700 bytes."},
        {"Adobe trailer count", Act(300, true), "a.act",
         "The trailer of the Adobe colour table gives 300 colours; it may give 1 to 256."},
        {"true colour bitmap", Bmp(24, 0, 0), "a.bmp", "The image has no colour table: it is not an indexed image."},
        {"bitmap of 300 colours", Bmp(8, 0, 300), "a.bmp", "A palette holds at most 256 colours; this one has 300."},
        {"cut bitmap", Cut(Bmp(8, 256, 0), 500), "a.bmp",
         "The image file ends before its colour table does."},
        {"GIF without table", Gif(2, false), "a.gif", "The image has no colour table: it is not an indexed image."},
        {"PNG without PLTE", Png({}, false), "a.png", "The image has no colour table: it is not an indexed image."},
        {"PNG of 300 colours", Png(Triples(300), true), "a.png", "A palette holds at most 256 colours; this one has 300."},
        {"cut PNG", Cut(Png({}, false), 20), "a.png",
         "The image file ends before its colour table does."},
        {"no palette", Text("hello, world"), "notes.txt",
         "The file is not a palette: it is neither JASC-PAL nor GIMP palette text, nor an indexed PNG, BMP or GIF "
         "image, and its name does not end in .pal, .bin, .gbapal or .act."},
        {"no palette named as an image", Text("hello"), "a.png",
         "The file is not a palette: it is neither JASC-PAL nor GIMP palette text, nor an indexed PNG, BMP or GIF "
         "image, and its name does not end in .pal, .bin, .gbapal or .act."},
    };
    for (const BadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PaletteRead read = ReadPaletteFile(c.bytes, c.fileName);
        // Must hold before the problem is dereferenced on the next line.
        ASSERT_TRUE(read.problem);
        EXPECT_EQ(Describe(*read.problem), c.message);
    }
}

// A raw palette whose first colour spells "BM" is still a raw palette.
TEST(PaletteFileTest, RawColoursThatLookLikeASignatureStayRaw)
{
    // With two bytes per colour this makes 10 colours. The name ends in .pal and the rest is no
    // bitmap header, so the two letters alone must not decide.
    const Bytes bytes = Text("BMxxxxxxxxxxxxxxxxxx");
    const PaletteRead read = ReadPaletteFile(bytes, "a.pal");
    ASSERT_FALSE(read.problem);
    EXPECT_EQ(read.palette.count, 10);
}

Bytes FileBytes(const std::string& path)
{
    // Binary mode keeps line-end bytes as they are. A file that cannot be opened gives an empty
    // result, which the caller checks.
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// libpng's own reading of the colour table of every palette image of PngSuite.
TEST(PaletteFileTest, PngColourTablesMatchLibpng)
{
    for (const char* name : {"basn3p01", "basn3p02", "basn3p04", "basn3p08", "basi3p08", "tbbn3p08", "s01n3p01"}) {
        SCOPED_TRACE(name);
        const std::string path = std::string(QUIL_PNGSUITE_DIR) + "/" + name + ".png";
        const Bytes bytes = FileBytes(path);
        // Stops at a missing image before libpng is given the same path.
        ASSERT_FALSE(bytes.empty()) << path;

        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        FILE* file = std::fopen(path.c_str(), "rb");
        png_init_io(png, file);
        // Reads the chunks up to the first image data. PLTE comes before that, so the colour table
        // is known afterwards.
        png_read_info(png, info);
        png_colorp colours = nullptr;
        int count = 0;
        // Sets the pointer to memory that libpng owns, valid only until the read struct is
        // destroyed, so the comparison has to come first.
        png_get_PLTE(png, info, &colours, &count);

        // The name has no ending, so the contents alone must show that this is a PNG.
        const PaletteRead read = ReadPaletteFile(bytes, "x");
        ASSERT_FALSE(read.problem) << Describe(*read.problem);
        EXPECT_EQ(read.palette.count, count);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(read.palette[i], ConsoleColour(colours[i].red, colours[i].green, colours[i].blue)) << i;
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(file);
    }
}

}  // namespace
}  // namespace quil
