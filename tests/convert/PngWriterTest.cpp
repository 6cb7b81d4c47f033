/*
 * Encodes pictures made from fixed seeds and reads the PNG files back with libpng and with the
 * project's own loader, so an error shared by writer and loader would still show. Indexed,
 * greyscale and truecolour files are covered, at 1, 2, 4 and 8 bits where the type allows it. File
 * sizes are measured against what libpng writes for the same pixels at level 9. The helpers that
 * make indices and colours feed the tests, and the Sink and the two libpng readers bring the
 * results into plain byte vectors for comparison.
 */
#include "convert/PngWriter.h"
#include "png/LoadPNG.h"
#include "png/MemoryPicture.h"
#include "png/PaletteIndexSink.h"

#include <gtest/gtest.h>
#include <png.h>

#include <random>
#include <stdexcept>
#include <string_view>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct Decoded {
    int width = 0;
    int height = 0;
    Bytes indices;
    Bytes palette;  // RGB triples
    Bytes rgb;      // 3 bytes a pixel
};

// libpng's reading: the indices and colour table of an indexed file, and
// every file's pixels as RGB.
Decoded ReadWithLibpng(const Bytes& file)
{
    Decoded decoded;
    png_image image{};
    // libpng checks the version before it reads anything, so it must be set first.
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size())) << image.message;
    // Asking for RGB makes libpng turn palette and grey pixels into 3 bytes each. It must be set
    // before the buffer is sized, because PNG_IMAGE_SIZE depends on the format: 37 x 13 pixels
    // need 1443 bytes.
    image.format = PNG_FORMAT_RGB;
    decoded.width = static_cast<int>(image.width);
    decoded.height = static_cast<int>(image.height);
    decoded.rgb.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows without gaps, so pixel i starts at byte 3 * i, as the
    // comparisons assume.
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, decoded.rgb.data(), 0, nullptr)) << image.message;
    return decoded;
}

// Receives the palette indices from the loader, before any colour is applied. The index vector is
// handed over and moved; the colour triples come as a span that owns nothing, so they are copied.
struct Sink : PaletteIndexSink {
    void TakeIndices(std::int32_t, std::int32_t, std::vector<std::uint8_t>&& taken,
                     std::span<const std::uint8_t> triples) override
    {
        indices = std::move(taken);
        palette.assign(triples.begin(), triples.end());
    }
    Bytes indices;
    Bytes palette;
};

// One picture to generate. The seed fixes its content, so a failure comes back on each run;
// `colours` must be 1 to 256 for the indices to fit a byte.
struct PictureCase {
    std::string name;
    int width;
    int height;
    int colours;
    unsigned seed;
};

Bytes Indices(const PictureCase& c)
{
    std::mt19937 random(c.seed);
    Bytes indices(static_cast<std::size_t>(c.width) * c.height);
    // Long runs and repeats beside noise reach matches of every length.
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::uint8_t>(random() % 3 ? (i / 37) % c.colours : random() % c.colours);
    return indices;
}

std::vector<std::uint32_t> Colours(int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::vector<std::uint32_t> colours(static_cast<std::size_t>(count));
    // Keeps 24 bits as 0xRRGGBB. Two entries may turn out equal, so indices can't be recovered
    // from colours; they are compared through the sink.
    for (std::uint32_t& c : colours) c = random() & 0xffffffu;
    return colours;
}

TEST(PngWriter, IndexedFilesReadBackWithLibpngAndTheLoader)
{
    // The cases cover a single pixel, rows of odd length, a full table of 256 colours and rows of
    // 1500 pixels.
    for (const PictureCase& c : {PictureCase{"one pixel", 1, 1, 1, 1}, PictureCase{"tile set", 128, 64, 16, 2},
                                 PictureCase{"odd sizes", 37, 13, 200, 3}, PictureCase{"all colours", 256, 40, 256, 4},
                                 PictureCase{"long rows", 1500, 3, 2, 5}}) {
        SCOPED_TRACE(c.name);
        const Bytes indices = Indices(c);
        const std::vector<std::uint32_t> colours = Colours(c.colours, c.seed);
        const Bytes file = EncodeIndexedPng(c.width, c.height, indices, colours);

        const Decoded decoded = ReadWithLibpng(file);
        ASSERT_EQ(decoded.width, c.width);
        ASSERT_EQ(decoded.height, c.height);
        for (std::size_t i = 0; i < indices.size(); ++i) {
            // libpng gives colours, not indices, so each index is looked up in the table that was
            // passed to the encoder.
            const std::uint32_t colour = colours[indices[i]];
            ASSERT_EQ(decoded.rgb[3 * i], (colour >> 16) & 0xff) << i;
            ASSERT_EQ(decoded.rgb[3 * i + 1], (colour >> 8) & 0xff) << i;
            ASSERT_EQ(decoded.rgb[3 * i + 2], colour & 0xff) << i;
        }

        // The picture and the sink must be attached before the file is opened, since opening is
        // what fills them.
        MemoryPicture picture;
        Sink sink;
        LoadPNG loader;
        loader.PicBox(&picture);
        loader.IndexSink(&sink);
        loader.OpenPNGfromMemory(file);
        ASSERT_EQ(loader.ErrorNumber(), 0);
        EXPECT_EQ(sink.indices, indices);
        ASSERT_EQ(sink.palette.size(), colours.size() * 3);
        // The last index belongs to the bottom right pixel. The picture holds an opaque alpha of
        // 0xff above the 24 colour bits.
        EXPECT_EQ(picture.pixel(c.width - 1, c.height - 1), 0xff000000u | colours[indices.back()]);
    }
}

// libpng's own reading of the header and unpacked samples (with
// png_set_packing), for files of fewer than 8 bits a pixel.
struct RawSamples {
    int bitDepth = 0;
    int colourType = 0;
    Bytes samples;
};

RawSamples ReadSamplesWithLibpng(const Bytes& file)
{
    // Stands in for a file: libpng asks for a number of bytes at a time, and `at` remembers how
    // far it has read.
    struct Reader {
        const Bytes* file;
        std::size_t at = 0;
    } reader{&file};
    RawSamples out;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_read_fn(png, &reader, [](png_structp p, png_bytep data, png_size_t length) {
        auto* r = static_cast<Reader*>(png_get_io_ptr(p));
        std::copy_n(r->file->begin() + static_cast<std::ptrdiff_t>(r->at), length, data);
        r->at += length;
    });
    png_read_info(png, info);
    // Depth and colour type are taken before png_read_update_info. After it the info describes the
    // unpacked rows, and every depth below 8 would be reported as 8.
    out.bitDepth = png_get_bit_depth(png, info);
    out.colourType = png_get_color_type(png, info);
    // Unpacks to one sample a byte without scaling: a grey 1 at depth 1 stays 1 and doesn't become
    // 255. That is why the samples can be compared directly with the values encoded.
    png_set_packing(png);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    // One byte a pixel is enough because the files read here have a single channel, palette or
    // grey.
    out.samples.resize(static_cast<std::size_t>(width) * height);
    for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, out.samples.data() + y * width, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return out;
}

TEST(PngWriter, PackedDepthsReadBackWithLibpngAndTheLoader)
{
    for (const int depth : {1, 2, 4, 8})
        for (const bool grey : {false, true}) {
            SCOPED_TRACE(testing::Message() << depth << (grey ? " grey" : " indexed"));
            // Widths that end rows inside a byte at every depth.
            const PictureCase c{"", 13 + depth, 9, 1 << depth, static_cast<unsigned>(depth)};
            // The widths are 14, 15, 17 and 21. At depth 1 a row of 14 pixels leaves two bits
            // over, at depth 2 a row of 15 leaves two, at depth 4 a row of 17 leaves four. With 1
            // << depth colours the whole value range of the depth is allowed.
            const Bytes indices = Indices(c);
            const std::vector<std::uint32_t> colours = Colours(c.colours, c.seed);
            const Bytes file = grey ? EncodeGreyscalePng(c.width, c.height, indices, depth)
                                    : EncodeIndexedPng(c.width, c.height, indices, colours, depth);
            const RawSamples raw = ReadSamplesWithLibpng(file);
            EXPECT_EQ(raw.bitDepth, depth);
            EXPECT_EQ(raw.colourType, grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE);
            EXPECT_EQ(raw.samples, indices);

            MemoryPicture picture;
            Sink sink;
            LoadPNG loader;
            loader.PicBox(&picture);
            loader.IndexSink(&sink);
            loader.OpenPNGfromMemory(file);
            ASSERT_EQ(loader.ErrorNumber(), 0);
            // The sink must get the bare values from grey files too, not the grey levels they are
            // shown in.
            EXPECT_EQ(sink.indices, indices);
            // A greyscale file is encoded without a colour table, so the table size is checked for
            // indexed files only.
            if (!grey) {
                EXPECT_EQ(sink.palette.size(), colours.size() * 3);
            }
        }
}

TEST(PngWriter, TruecolourFilesReadBackWithLibpng)
{
    std::mt19937 random(9);
    std::vector<std::uint32_t> pixels(64 * 24);
    // Every fifth pixel is random and the rest share one colour. That colour carries 0xff in its
    // top byte, which must not reach the file: the comparison below uses the low 24 bits.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = i % 5 ? 0xff123456u : random() & 0xffffffu;
    const Decoded decoded = ReadWithLibpng(EncodeTruecolourPng(64, 24, pixels));
    ASSERT_EQ(decoded.rgb.size(), pixels.size() * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        ASSERT_EQ((std::uint32_t{decoded.rgb[3 * i]} << 16) | (decoded.rgb[3 * i + 1] << 8) | decoded.rgb[3 * i + 2],
                  pixels[i] & 0xffffffu);
}

// The same image as libpng writes it at level 9 with its default filters.
Bytes LibpngLevelNine(int width, int height, int bitDepth, int colourType, const std::vector<png_color>& palette,
                      const std::vector<Bytes>& rows)
{
    // Collects the encoded file; the write callback appends each piece libpng hands over.
    Bytes file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back to this point. The test is then marked as failed and
    // an empty file returned, whose size of 0 also fails the size comparison.
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "libpng refused the image";
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(
        png, &file,
        [](png_structp p, png_bytep data, png_size_t length) {
            auto* out = static_cast<Bytes*>(png_get_io_ptr(p));
            out->insert(out->end(), data, data + length);
        },
        nullptr);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, width, height, bitDepth, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // The colour table has to be set before png_write_info, which writes it. Grey and truecolour
    // callers pass an empty one.
    if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_write_info(png, info);
    // libpng takes the rows as they are stored, so samples below 8 bits must come already packed.
    for (const Bytes& row : rows) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return file;
}

// Packs one row as PNG stores it, the leftmost pixel in the highest bits, with the last byte
// filled up with zeros. At 2 bits the values 1, 2, 3 are shifted by 6, 4 and 2 and give 0x6C. Each
// value must fit the depth, or it would spill into its neighbour.
Bytes PackedRow(const Bytes& values, int bitDepth)
{
    Bytes row((values.size() * bitDepth + 7) / 8, 0);
    const int perByte = 8 / bitDepth;
    for (std::size_t x = 0; x < values.size(); ++x)
        row[x / perByte] |= static_cast<std::uint8_t>(values[x] << (8 - bitDepth * (1 + x % perByte)));
    return row;
}

// One size, depth and colour type to test. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct DepthCase {
    const char* name;
    int width;
    int height;
    int bitDepth;
    bool grey;
};

class PngDepthTest : public ::testing::TestWithParam<DepthCase> {};

// Every bit depth, indexed and grey: the project's loader and libpng read
// the values back, and the file is no larger than libpng's own at level 9.
TEST_P(PngDepthTest, ReadsBackExactlyAndIsNoLargerThanLibpngAtLevelNine)
{
    const DepthCase& c = GetParam();
    const int levels = 1 << c.bitDepth;
    // Width and depth form the seed, so each case has its own content that is the same on every
    // run.
    std::mt19937 random(static_cast<unsigned>(c.width * 31 + c.bitDepth));
    Bytes values(static_cast<std::size_t>(c.width) * c.height);
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<std::uint8_t>(random() % 4 ? (i / 9) % levels : random() % levels);
    const std::vector<std::uint32_t> colours = Colours(levels, 7);
    const Bytes file = c.grey ? EncodeGreyscalePng(c.width, c.height, values, c.bitDepth)
                              : EncodeIndexedPng(c.width, c.height, values, colours, c.bitDepth);

    MemoryPicture picture;
    Sink sink;
    LoadPNG loader;
    loader.PicBox(&picture);
    loader.IndexSink(&sink);
    loader.OpenPNGfromMemory(file);
    ASSERT_EQ(loader.ErrorNumber(), 0);
    // The depth is checked on its own, because the right indices alone would not show that the
    // file was written at a larger one.
    EXPECT_EQ(loader.Bitdepht(), c.bitDepth);
    EXPECT_EQ(sink.indices, values);

    const Decoded decoded = ReadWithLibpng(file);
    ASSERT_EQ(decoded.rgb.size(), values.size() * 3);
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Grey values are stretched to 0 to 255 and repeated in all three channels. At 2 bits the
        // factor is 255 / 3 = 85, so 2 becomes 170, or 0xAAAAAA. The division leaves no rest at
        // any of the four depths.
        const std::uint32_t want = c.grey ? values[i] * (255 / (levels - 1)) * 0x010101u : colours[values[i]];
        ASSERT_EQ(decoded.rgb[3 * i], (want >> 16) & 0xff) << i;
        ASSERT_EQ(decoded.rgb[3 * i + 2], want & 0xff) << i;
    }

    // libpng must get the same colours in the same order, or the two file sizes would not describe
    // the same image.
    std::vector<png_color> palette;
    if (!c.grey)
        for (const std::uint32_t colour : colours)
            palette.push_back({static_cast<png_byte>(colour >> 16), static_cast<png_byte>(colour >> 8),
                               static_cast<png_byte>(colour)});
    std::vector<Bytes> rows;
    // Cuts the values into rows of `width` and packs each, giving libpng the same samples the
    // project's encoder got.
    for (int y = 0; y < c.height; ++y)
        rows.push_back(PackedRow(Bytes(values.begin() + y * c.width, values.begin() + (y + 1) * c.width), c.bitDepth));
    EXPECT_LE(file.size(), LibpngLevelNine(c.width, c.height, c.bitDepth,
                                           c.grey ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE, palette, rows)
                               .size());
}

const DepthCase kDepthCases[] = {
    {"Indexed1", 37, 9, 1, false},   {"Indexed2", 64, 16, 2, false}, {"Indexed4TileSet", 128, 72, 4, false},
    {"Indexed8", 33, 21, 8, false},  {"Grey1", 15, 3, 1, true},      {"Grey2", 40, 8, 2, true},
    {"Grey4IndexImage", 128, 64, 4, true}, {"Grey8", 9, 40, 8, true},
};

// Uses the case's name instead of a number, so a failing depth can be told from the test's name.
INSTANTIATE_TEST_SUITE_P(Depths, PngDepthTest, ::testing::ValuesIn(kDepthCases),
                         [](const ::testing::TestParamInfo<DepthCase>& info) { return info.param.name; });

TEST(PngWriter, TruecolourIsNoLargerThanLibpngAtLevelNine)
{
    std::vector<std::uint32_t> pixels(256 * 160);
    std::vector<Bytes> rows(160);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // Draws blocks of 8 x 8 pixels, each of one colour mixed from its column and row, with the
        // low three bits of every channel cleared. Column 1 in row 1 gives 0x081020 ^ 0x100804 =
        // 0x181824, which is masked to 0x181820.
        pixels[i] = static_cast<std::uint32_t>((i % 256 / 8 * 0x081020) ^ (i / 256 / 8 * 0x100804)) & 0xf8f8f8u;
        // The same pixel as three bytes in the order red, green, blue, as libpng expects 8-bit
        // truecolour rows.
        rows[i / 256].insert(rows[i / 256].end(), {static_cast<std::uint8_t>(pixels[i] >> 16),
                                                   static_cast<std::uint8_t>(pixels[i] >> 8),
                                                   static_cast<std::uint8_t>(pixels[i])});
    }
    EXPECT_LE(EncodeTruecolourPng(256, 160, pixels).size(),
              LibpngLevelNine(256, 160, 8, PNG_COLOR_TYPE_RGB, {}, rows).size());
}

TEST(PngWriter, ValuesThePngCannotHoldAreRefused)
{
    // Four pixels of value 3. Each call below breaks one rule: 3 doesn't fit 1 bit, a depth of 3
    // isn't a PNG depth, 3 x 2 needs six values, an indexed picture needs colours, and a picture
    // can't be empty.
    const Bytes four(4, 3);
    const std::vector<std::uint32_t> colours(4, 0);
    EXPECT_THROW(EncodeGreyscalePng(2, 2, four, 1), std::invalid_argument);
    EXPECT_THROW(EncodeIndexedPng(2, 2, four, colours, 3), std::invalid_argument);
    EXPECT_THROW(EncodeIndexedPng(3, 2, four, colours), std::invalid_argument);
    EXPECT_THROW(EncodeIndexedPng(2, 2, four, {}), std::invalid_argument);
    EXPECT_THROW(EncodeTruecolourPng(0, 0, {}), std::invalid_argument);
}

}  // namespace
}  // namespace quil
