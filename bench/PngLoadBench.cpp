// LoadPNG from a file held in memory to the drawn 32-bit picture, beside
// libpng, libspng and stb_image decoding the same file to RGBA, for every
// colour type and bit depth, plain and Adam7, at 256 x 256 and 2048 x 2048.
// The images are written with libpng when the benchmark starts.
// Side/<image> decodes it with all four in turn within one run and reports
// LoadPNG's time over each peer's and over the fastest peer's.
#include <benchmark/benchmark.h>
#include <png.h>
#include <spng.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "BestTime.h"
#include "png/LoadPNG.h"
#include "png/MemoryPicture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One picture to decode. The name is also the tail of its benchmarks' names, interlace is 0 or 1
// (Adam7), and side is both width and height in pixels.
struct BenchImage {
    std::string name;
    int colorType;
    int depth;
    int interlace;
    std::uint32_t side;
};

struct Format {
    const char* name;
    int colorType;
    int depth;
};

// The fifteen pairs of colour type and bit depth that PNG permits.
constexpr Format kFormats[] = {
    {"grey1", PNG_COLOR_TYPE_GRAY, 1},         {"grey2", PNG_COLOR_TYPE_GRAY, 2},
    {"grey4", PNG_COLOR_TYPE_GRAY, 4},         {"grey8", PNG_COLOR_TYPE_GRAY, 8},
    {"grey16", PNG_COLOR_TYPE_GRAY, 16},       {"rgb8", PNG_COLOR_TYPE_RGB, 8},
    {"rgb16", PNG_COLOR_TYPE_RGB, 16},         {"pal1", PNG_COLOR_TYPE_PALETTE, 1},
    {"pal2", PNG_COLOR_TYPE_PALETTE, 2},       {"pal4", PNG_COLOR_TYPE_PALETTE, 4},
    {"pal8", PNG_COLOR_TYPE_PALETTE, 8},       {"greyalpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
    {"greyalpha16", PNG_COLOR_TYPE_GRAY_ALPHA, 16}, {"rgba8", PNG_COLOR_TYPE_RGBA, 8},
    {"rgba16", PNG_COLOR_TYPE_RGBA, 16},
};

// The list is built once and its order never changes, because an image's index is its identity in
// File, SideOf and the registered benchmarks. Formats vary fastest, then interlacing, then size,
// giving 2 x 2 x 15 = 60 images: index 0 is grey1/256, 15 is grey1_adam7/256 and 30 is grey1/2048.
const std::vector<BenchImage>& Images() {
    static const std::vector<BenchImage> images = [] {
        std::vector<BenchImage> all;
        for (const std::uint32_t side : {256u, 2048u})
            for (const int interlace : {0, 1})
                for (const Format& format : kFormats)
                    all.push_back({std::string(format.name) + (interlace ? "_adam7" : "") + "/" + std::to_string(side),
                                   format.colorType, format.depth, interlace, side});
        return all;
    }();
    return images;
}

// Samples per pixel as stored in the file, so a palette image counts one, its index, like plain
// grey.
int Channels(int colorType) {
    switch (colorType) {
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGBA: return 4;
    default: return 1;
    }
}

// libpng's write callback. The io pointer is the Bytes passed to png_set_write_fn, and the file
// arrives in pieces that must be appended in order.
void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Passed because libpng, given a null flush function, may fall back to one that treats the io
// pointer as a FILE, which here is a vector.
void NoFlush(png_structp) {}

// Smooth gradients with a little texture: photographic-like data that
// compresses about as real images do.
Bytes WriteImage(const BenchImage& image) {
    const std::uint32_t side = image.side;
    const std::size_t samples = side * static_cast<std::size_t>(Channels(image.colorType));
    // Bits rounded up to whole bytes: grey1 at 256 gives (256 + 7) / 8 = 32, and rgba16 at 2048
    // gives 8192 samples of 16 bits, or 16384 bytes.
    const std::size_t rowBytes = (samples * static_cast<std::size_t>(image.depth) + 7) / 8;
    Bytes pixels(rowBytes * side);
    // A fixed seed makes every run write the same pixels, so timings from different runs are for
    // the same data.
    std::uint32_t noise = 12345;
    for (std::uint32_t y = 0; y < side; ++y)
        for (std::size_t i = 0; i < rowBytes; ++i) {
            noise = noise * 1103515245u + 12345u;
            const std::size_t x = i / static_cast<std::size_t>(Channels(image.colorType));
            // The pattern is laid down byte by byte whatever the depth, and the cast wraps it at
            // 256. The noise comes from the generator's top bits, since the low bits of such a
            // generator repeat quickly. For rgb8 at y = 10, i = 100: x is 33, so 4 + 2 + 40 = 46,
            // plus 0 to 3.
            pixels[y * rowBytes + i] = static_cast<std::uint8_t>((x / 8 + y / 5 + i % 3 * 40) + ((noise >> 28) & 3));
        }

    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this point, where it becomes an exception; the
    // jump target has to be set before the calls that can fail.
    if (setjmp(png_jmpbuf(png))) throw std::runtime_error("cannot write benchmark image");
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_IHDR(png, info, side, side, image.depth, image.colorType,
                 image.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (image.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[256];
        // A palette has one entry for each value an index can take: 4 at depth 2, 256 at depth 8.
        const int entries = std::min(256, 1 << image.depth);
        for (int i = 0; i < entries; ++i)
            palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i), static_cast<png_byte>(i * 7)};
        png_set_PLTE(png, info, palette, entries);
    }
    png_write_info(png, info);
    png_set_interlace_handling(png);
    // png_write_image takes one pointer per row. It goes over the rows repeatedly for Adam7, so
    // the whole picture has to stay in memory until it returns.
    std::vector<png_bytep> rows(side);
    for (std::uint32_t y = 0; y < side; ++y) rows[y] = pixels.data() + y * rowBytes;
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Written when first needed, so that a filtered run writes only its images.
const Bytes& File(std::size_t index) {
    // Sized once and never grown, so references handed out earlier stay valid. An empty entry
    // means not written yet, as a finished PNG has at least its signature.
    static std::vector<Bytes> files(Images().size());
    if (files[index].empty()) files[index] = WriteImage(Images()[index]);
    return files[index];
}

std::uint32_t SideOf(std::size_t index) {
    return Images()[index].side;
}

void SetRate(benchmark::State& state, std::size_t index) {
    // Items are pixels. Widening to 64 bits comes first because 1024 iterations at 2048 x 2048
    // already reach 2^32.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * SideOf(index) * SideOf(index));
}

// One decode by each: true when it succeeded.
bool LoadWithQuil(const Bytes& file, quil::MemoryPicture& picture) {
    // A new loader for each decode, so its construction is part of the measured time, while the
    // picture is the caller's and is reused.
    quil::LoadPNG loader;
    loader.PicBox(&picture);
    loader.SetToBkgrnd(true, 0, 0);
    loader.OpenPNGfromMemory(file);
    benchmark::DoNotOptimize(picture.scanLine(picture.height() - 1)[picture.width() - 1]);
    return loader.ErrorNumber() == 0;
}

void BM_LoadPNG(benchmark::State& state, std::size_t index) {
    // Fetched before the loop, since the first request for an index encodes the image and that
    // must not be timed.
    const Bytes& file = File(index);
    quil::MemoryPicture picture(static_cast<int>(SideOf(index)), static_cast<int>(SideOf(index)));
    for (auto _ : state)
        if (!LoadWithQuil(file, picture)) state.SkipWithError("LoadPNG failed");
    SetRate(state, index);
}

// Read position in a file held in memory; libpng's read callback advances it by each piece it
// copies, so the next request continues there.
struct Cursor {
    const Bytes* file;
    std::size_t position;
};

void ReadCursor(png_structp png, png_bytep data, png_size_t length) {
    auto* cursor = static_cast<Cursor*>(png_get_io_ptr(png));
    std::memcpy(data, cursor->file->data() + cursor->position, length);
    cursor->position += length;
}

// Decodes to RGBA rows of side x 4 bytes.
struct LibpngDecoder {
    // The row pointers lead into this object's own rgba buffer, so a copy of the decoder would
    // still write into the original's.
    explicit LibpngDecoder(std::uint32_t side) : rgba(std::size_t{side} * side * 4), rows(side) {
        for (std::uint32_t y = 0; y < side; ++y) rows[y] = rgba.data() + std::size_t{y} * side * 4;
    }
    bool operator()(const Bytes& file) {
        Cursor cursor{&file, 0};
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_set_read_fn(png, &cursor, ReadCursor);
        png_read_info(png, info);
        // These requests must come after png_read_info and before png_read_update_info, which
        // applies them to the row layout. Together they bring every format to four 8-bit channels:
        // palette and low-depth grey are expanded, 16-bit samples cut to 8, grey spread to RGB,
        // and an opaque alpha added where there is none. The rows have room for exactly that.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        png_read_image(png, rows.data());
        png_destroy_read_struct(&png, &info, nullptr);
        benchmark::DoNotOptimize(rgba.back());
        return true;
    }
    Bytes rgba;
    std::vector<png_bytep> rows;
};

struct SpngDecoder {
    explicit SpngDecoder(std::uint32_t side) : rgba(std::size_t{side} * side * 4) {}
    bool operator()(const Bytes& file) {
        spng_ctx* ctx = spng_ctx_new(0);
        spng_set_png_buffer(ctx, file.data(), file.size());
        // The buffer size must cover side x side x 4 bytes. Flags of 0 leave a transparency chunk
        // unapplied, which changes nothing here because WriteImage adds none.
        const bool ok = spng_decode_image(ctx, rgba.data(), rgba.size(), SPNG_FMT_RGBA8, 0) == 0;
        spng_ctx_free(ctx);
        benchmark::DoNotOptimize(rgba.back());
        return ok;
    }
    Bytes rgba;
};

// stb_image allocates its own output, so unlike the other decoders its time includes allocating
// and freeing the pixels. The final 4 asks for RGBA whatever the file holds.
bool StbDecode(const Bytes& file) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height, &channels, 4);
    benchmark::DoNotOptimize(pixels);
    stbi_image_free(pixels);
    return pixels != nullptr;
}

void BM_Libpng(benchmark::State& state, std::size_t index) {
    const Bytes& file = File(index);
    // Built outside the loop, so allocating the output buffer is not timed.
    LibpngDecoder decode(SideOf(index));
    for (auto _ : state) decode(file);
    SetRate(state, index);
}

void BM_Spng(benchmark::State& state, std::size_t index) {
    const Bytes& file = File(index);
    SpngDecoder decode(SideOf(index));
    for (auto _ : state)
        if (!decode(file)) state.SkipWithError("spng failed");
    SetRate(state, index);
}

void BM_Stb(benchmark::State& state, std::size_t index) {
    const Bytes& file = File(index);
    for (auto _ : state)
        if (!StbDecode(file)) state.SkipWithError("stb_image failed");
    SetRate(state, index);
}

// One iteration decodes the file with each decoder in turn, the best time
// of each kept.
void BM_Side(benchmark::State& state, std::size_t index) {
    const Bytes& file = File(index);
    const auto side = static_cast<int>(SideOf(index));
    quil::MemoryPicture picture(side, side);
    LibpngDecoder libpng(SideOf(index));
    SpngDecoder spng(SideOf(index));
    // Start values in seconds, far above any real decode, so the first run of each decoder
    // replaces them.
    double quilBest = 1e9, libpngBest = 1e9, spngBest = 1e9, stbBest = 1e9;
    for (auto _ : state) {
        // The order is the same in every iteration, and a failure stops the chain, so the decoders
        // after it do not run in that iteration.
        const bool ok = quil::bench::TimedBest(quilBest, [&] { return LoadWithQuil(file, picture); }) &&
                        quil::bench::TimedBest(libpngBest, [&] { return libpng(file); }) &&
                        quil::bench::TimedBest(spngBest, [&] { return spng(file); }) && quil::bench::TimedBest(stbBest, [&] { return StbDecode(file); });
        if (!ok) state.SkipWithError("a decoder failed");
    }
    state.counters["vs_libpng"] = quilBest / libpngBest;
    state.counters["vs_spng"] = quilBest / spngBest;
    state.counters["vs_stb"] = quilBest / stbBest;
    // Below 1 means LoadPNG was faster. Dividing by the shortest peer time gives the largest of
    // the three ratios: 3 ms against 6, 4 and 5 ms gives 0.5, 0.75 and 0.6, so vs_fastest is 0.75.
    state.counters["vs_fastest"] = quilBest / std::min({libpngBest, spngBest, stbBest});
}

// The constant exists for its initialiser, which registers five benchmarks per image, 300 in all,
// during static initialisation, so they are known before the benchmark run starts. Only names and
// indices are needed here; no image is encoded yet.
const int kRegistered = [] {
    for (std::size_t i = 0; i < Images().size(); ++i) {
        const std::string& name = Images()[i].name;
        benchmark::RegisterBenchmark(("Side/" + name).c_str(), BM_Side, i)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("LoadPNG/" + name).c_str(), BM_LoadPNG, i)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("libpng/" + name).c_str(), BM_Libpng, i)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("spng/" + name).c_str(), BM_Spng, i)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("stb/" + name).c_str(), BM_Stb, i)->Unit(benchmark::kMillisecond);
    }
    return 0;
}();

}  // namespace
