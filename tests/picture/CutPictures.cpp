/*
 * Builds small picture files in memory, by hand for BMP and GIF and through libpng for PNG, each
 * with the picture it should decode to and the lengths to cut it at. One index pattern and one
 * colour formula feed all the builders, so a file and its expected picture come from the same
 * source. The cut lengths are worked out when a file is complete, from offsets noted while
 * building it or looked up in it.
 */
#include "CutPictures.h"

#include <png.h>

#include <stdexcept>

namespace quil::test {

namespace {

constexpr int kSide = 64;
using Bytes = std::vector<std::uint8_t>;

// Low byte first, as BMP and GIF store numbers: 0x1234 becomes 0x34, 0x12. Bits above the
// sixteenth are dropped.
void Put16(Bytes& bytes, unsigned value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(Bytes& bytes, std::uint32_t value)
{
    Put16(bytes, value & 0xffff);
    Put16(bytes, value >> 16);
}

// Index of a pixel: tiles of diagonal stripes, each tile its own offset.
std::uint8_t IndexAt(int x, int y, int colours)
{
    // With 16 colours, the pixel at x = 9, y = 1 gives 9 + 3 + 5 + 0 = 17, so index 1.
    return static_cast<std::uint8_t>((x + 3 * y + 5 * (x / 8) + 7 * (y / 8)) % colours);
}

// Rows run from the top, the order expected of the decoder, even where the file stores them bottom
// first.
std::vector<std::uint8_t> Indices(int colours)
{
    Bytes indices;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) indices.push_back(IndexAt(x, y, colours));
    return indices;
}

// Gives 0xRRGGBB for an index from 0 to 255. Index 1 becomes red 37, green 254 and blue 11, which
// is 0x25fe0b. Green alone already differs for every index, so no two share a colour and a wrong
// index shows up.
std::uint32_t ColourOf(int index)
{
    return (static_cast<std::uint32_t>(index * 37 % 256) << 16) | (static_cast<std::uint32_t>(255 - index) << 8) |
           static_cast<std::uint32_t>(index * 11 % 256);
}

// The file and info headers of an uncompressed bitmap, bottom-up.
Bytes BmpHeaders(unsigned bits, std::uint32_t colours, std::uint32_t pixelBytes)
{
    // The file header takes 14 bytes, the info header 40 and each table entry 4. With 256 colours
    // the pixels start at 1078, with no table at 54.
    const std::uint32_t pixelOffset = 14 + 40 + 4 * colours;
    Bytes bytes{'B', 'M'};
    Put32(bytes, pixelOffset + pixelBytes);
    Put32(bytes, 0);
    Put32(bytes, pixelOffset);
    Put32(bytes, 40);
    Put32(bytes, kSide);
    // A positive height means that the bottom row is stored first, which is why the builders count
    // y down.
    Put32(bytes, kSide);
    Put16(bytes, 1);
    Put16(bytes, bits);
    Put32(bytes, 0);  // uncompressed
    Put32(bytes, pixelBytes);
    Put32(bytes, 2835);
    Put32(bytes, 2835);
    Put32(bytes, colours);
    Put32(bytes, 0);
    return bytes;
}

// The two headers end at 54, so only a file whose pixels start later has a colour table to cut.
// The 8-bit file has its pixels at 1078 and is 5174 bytes long, which gives cuts at 10, 30, 566,
// 1078, 3126 and 5173.
std::vector<CutPoint> BmpCuts(const Bytes& bytes, std::size_t pixelOffset)
{
    std::vector<CutPoint> cuts{{"in the file header", 10}, {"in the info header", 30}};
    if (pixelOffset > 54) cuts.push_back({"in the colour table", 54 + (pixelOffset - 54) / 2});
    cuts.push_back({"at the pixels", pixelOffset});
    cuts.push_back({"in the middle of the pixels", pixelOffset + (bytes.size() - pixelOffset) / 2});
    cuts.push_back({"one byte short", bytes.size() - 1});
    return cuts;
}

SamplePicture IndexedBmp(unsigned bits)
{
    const int colours = 1 << bits;
    // BMP rows are padded to whole groups of four bytes: 4 bits a pixel give (256 + 31) / 32 * 4 =
    // 32.
    const std::uint32_t stride = (kSide * bits + 31) / 32 * 4;
    SamplePicture sample{"indexed" + std::to_string(bits) + ".bmp", BmpHeaders(bits, colours, stride * kSide),
                         kSide, kSide, Indices(colours), {}, {}};
    // Written low byte first, 0xRRGGBB comes out as blue, green, red and a zero, the layout of a
    // BMP table entry.
    for (int k = 0; k < colours; ++k) Put32(sample.bytes, ColourOf(k));
    const std::size_t pixelOffset = sample.bytes.size();
    for (int y = kSide - 1; y >= 0; --y) {
        Bytes row(stride, 0);
        // The leftmost pixel of a byte takes its high bits. At 4 bits, x = 3 falls in byte 12 / 8
        // = 1 with a shift of 8 - 4 - 4 = 0, the low half. At 8 bits the shift is 0 for every
        // pixel.
        for (int x = 0; x < kSide; ++x)
            row[static_cast<std::size_t>(x) * bits / 8] |= static_cast<std::uint8_t>(
                IndexAt(x, y, colours) << (8 - bits - x * bits % 8));
        sample.bytes.insert(sample.bytes.end(), row.begin(), row.end());
    }
    sample.cuts = BmpCuts(sample.bytes, pixelOffset);
    return sample;
}

SamplePicture TruecolourBmp()
{
    // 64 * 3 = 192 is a multiple of four already, so the rows below are written without padding.
    // Another side length could need some.
    const std::uint32_t stride = kSide * 3;
    SamplePicture sample{"truecolour.bmp", BmpHeaders(24, 0, stride * kSide), kSide, kSide, {}, {}, {}};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) sample.pixels.push_back(ColourOf(IndexAt(x, y, 256)));
    const std::size_t pixelOffset = sample.bytes.size();
    for (int y = kSide - 1; y >= 0; --y)
        for (int x = 0; x < kSide; ++x) {
            const std::uint32_t colour = sample.pixels[static_cast<std::size_t>(y) * kSide + x];
            sample.bytes.insert(sample.bytes.end(), {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(colour >> 8),
                                                     static_cast<std::uint8_t>(colour >> 16)});
        }
    sample.cuts = BmpCuts(sample.bytes, pixelOffset);
    return sample;
}

// LZW codes of 8-bit indices, kept 9 bits wide by a clear code before the
// table grows past them.
Bytes LzwData(const Bytes& indices)
{
    constexpr unsigned kClear = 256;
    constexpr unsigned kEnd = 257;
    // After a clear the decoder adds an entry, from 258 on, for each code but the first. The 250
    // codes thus fill entries up to 258 + 249 - 1 = 506, short of the 512 at which codes would
    // need 10 bits.
    constexpr std::size_t kCodesPerClear = 250;
    Bytes packed;
    std::uint32_t bits = 0;
    int held = 0;
    // Codes fill each byte from its lowest bit, so a new one goes above the bits still held. At
    // most 7 bits stay behind, so no more than 16 are held at once. The first clear code, 256,
    // puts out a zero byte and leaves a single 1 bit.
    const auto put = [&](unsigned code) {
        bits |= code << held;
        for (held += 9; held >= 8; held -= 8, bits >>= 8) packed.push_back(static_cast<std::uint8_t>(bits));
    };
    for (std::size_t k = 0; k < indices.size(); ++k) {
        if (k % kCodesPerClear == 0) put(kClear);
        put(indices[k]);
    }
    put(kEnd);
    // The last bits go out in a byte of their own, filled up with zeros.
    if (held > 0) packed.push_back(static_cast<std::uint8_t>(bits));
    Bytes blocks;
    // GIF data comes in blocks of up to 255 bytes, each led by its size: 600 bytes would become
    // blocks of 255, 255 and 90. The zero size after the loop ends the list, and without it a
    // reader would take the next bytes for more data.
    for (std::size_t at = 0; at < packed.size(); at += 255) {
        const std::size_t size = std::min<std::size_t>(255, packed.size() - at);
        blocks.push_back(static_cast<std::uint8_t>(size));
        blocks.insert(blocks.end(), packed.begin() + static_cast<std::ptrdiff_t>(at),
                      packed.begin() + static_cast<std::ptrdiff_t>(at + size));
    }
    blocks.push_back(0);
    return blocks;
}

void PutGifFrame(Bytes& bytes, const Bytes& indices)
{
    bytes.insert(bytes.end(), {0x21, 0xf9, 4, 0, 10, 0, 0, 0});  // graphic control: a delay
    bytes.push_back(',');
    Put16(bytes, 0);
    Put16(bytes, 0);
    Put16(bytes, kSide);
    Put16(bytes, kSide);
    bytes.push_back(0);  // no local colour table, not interlaced
    bytes.push_back(8);  // LZW minimum code size
    const Bytes data = LzwData(indices);
    bytes.insert(bytes.end(), data.begin(), data.end());
}

SamplePicture TwoFrameGif()
{
    SamplePicture sample{"frames.gif", {'G', 'I', 'F', '8', '9', 'a'}, kSide, kSide, Indices(256), {}, {}};
    Put16(sample.bytes, kSide);
    Put16(sample.bytes, kSide);
    sample.bytes.insert(sample.bytes.end(), {0xf7, 0, 0});  // a global table of 256 colours
    for (int k = 0; k < 256; ++k)
        sample.bytes.insert(sample.bytes.end(), {static_cast<std::uint8_t>(ColourOf(k) >> 16),
                                                 static_cast<std::uint8_t>(ColourOf(k) >> 8),
                                                 static_cast<std::uint8_t>(ColourOf(k))});
    const std::size_t firstFrame = sample.bytes.size();
    PutGifFrame(sample.bytes, sample.indices);
    const std::size_t secondFrame = sample.bytes.size();
    Bytes second = sample.indices;
    // No index equals 255 minus itself, so the second frame differs from the first at every pixel.
    // A decoder that returned it instead of the first would be noticed.
    for (std::uint8_t& index : second) index = static_cast<std::uint8_t>(255 - index);
    PutGifFrame(sample.bytes, second);
    sample.bytes.push_back(';');
    // The signature and screen descriptor take 6 + 7 = 13 bytes, and 384 is half of the 768-byte
    // table. The cut in the second frame leaves the first one whole, yet the file still has to
    // count as cut short.
    sample.cuts = {{"in the screen descriptor", 10},
                   {"in the colour table", 13 + 384},
                   {"in the middle of the first frame", firstFrame + (secondFrame - firstFrame) / 2},
                   {"in the middle of the second frame", secondFrame + (sample.bytes.size() - secondFrame) / 2},
                   {"one byte short", sample.bytes.size() - 1}};
    return sample;
}

// The write callback for libpng, which hands over the file piece by piece. The io pointer is the
// vector given to png_set_write_fn, so that vector must stay where it is until writing ends.
void AppendWritten(png_structp png, png_bytep data, png_size_t length)
{
    auto* bytes = static_cast<Bytes*>(png_get_io_ptr(png));
    bytes->insert(bytes->end(), data, data + length);
}

// The offset of the named chunk's length field.
std::size_t ChunkAt(const Bytes& bytes, const char* type)
{
    // Starts after the 8-byte signature. A chunk is a big-endian length, a 4-byte type, the data
    // and a 4-byte checksum, so the 13 data bytes of IHDR lead from offset 8 to 8 + 12 + 13 = 33.
    // A type that isn't found throws.
    for (std::size_t at = 8; at + 8 <= bytes.size();) {
        const std::size_t length = (std::size_t{bytes[at]} << 24) | (std::size_t{bytes[at + 1]} << 16) |
                                   (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        if (std::equal(type, type + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at + 4))) return at;
        at += 12 + length;
    }
    throw std::runtime_error("no such chunk");
}

SamplePicture IndexedPng()
{
    SamplePicture sample{"indexed.png", {}, kSide, kSide, Indices(16), {}, {}};
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(png, &sample.bytes, AppendWritten, nullptr);
    // A depth of 8 bits for only 16 colours keeps one index to a byte, so the rows can be written
    // straight from the indices.
    png_set_IHDR(png, info, kSide, kSide, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_color palette[16];
    for (int k = 0; k < 16; ++k)
        palette[k] = {static_cast<png_byte>(ColourOf(k) >> 16), static_cast<png_byte>(ColourOf(k) >> 8),
                      static_cast<png_byte>(ColourOf(k))};
    png_set_PLTE(png, info, palette, 16);
    // Writes out the header and palette set above, so both must be set before this call and the
    // rows may only follow it.
    png_write_info(png, info);
    for (int y = 0; y < kSide; ++y) png_write_row(png, sample.indices.data() + static_cast<std::size_t>(y) * kSide);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    const std::size_t plte = ChunkAt(sample.bytes, "PLTE");
    const std::size_t idat = ChunkAt(sample.bytes, "IDAT");
    const std::size_t iend = ChunkAt(sample.bytes, "IEND");
    // The palette cut falls 20 bytes into its 48 bytes of data, past the 8 of length and type. The
    // cut at iend keeps all the pixel data and loses nothing but the closing chunk.
    sample.cuts = {{"in the header chunk", 20},
                   {"in the palette", plte + 8 + 20},
                   {"in the middle of the pixels", idat + (iend - idat) / 2},
                   {"without the closing chunk", iend},
                   {"one byte short", sample.bytes.size() - 1}};
    return sample;
}

}  // namespace

std::vector<SamplePicture> SamplePictures()
{
    return {IndexedBmp(8), IndexedBmp(4), TruecolourBmp(), TwoFrameGif(), IndexedPng()};
}

// The length must not exceed the size of bytes, as nothing here limits it.
std::vector<std::uint8_t> Cut(const std::vector<std::uint8_t>& bytes, std::size_t length)
{
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)};
}

}  // namespace quil::test
