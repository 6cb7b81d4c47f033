// LoadPNG from a file held in memory to the drawn 32-bit picture, beside
// libpng, libspng and stb_image decoding the same file to RGBA. The images
// are written with libpng when the benchmark starts.
#include <benchmark/benchmark.h>
#include <png.h>
#include <spng.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "png/LoadPNG.h"
#include "png/MemoryPicture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kSide = 2048;

struct BenchImage {
    const char* name;
    int colorType;
    int depth;
    int interlace;
};

constexpr BenchImage kImages[] = {
    {"grey8", PNG_COLOR_TYPE_GRAY, 8, 0},       {"rgb8", PNG_COLOR_TYPE_RGB, 8, 0},
    {"palette8", PNG_COLOR_TYPE_PALETTE, 8, 0}, {"greyalpha8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, 0},
    {"rgba8", PNG_COLOR_TYPE_RGBA, 8, 0},       {"rgb8_adam7", PNG_COLOR_TYPE_RGB, 8, 1},
    {"rgb16", PNG_COLOR_TYPE_RGB, 16, 0},
};

int Channels(int colorType) {
    switch (colorType) {
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGBA: return 4;
    default: return 1;
    }
}

void Append(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void NoFlush(png_structp) {}

// Smooth gradients with a little texture: photographic-like data that
// compresses about as real images do.
Bytes WriteImage(const BenchImage& image) {
    const std::size_t samples = kSide * static_cast<std::size_t>(Channels(image.colorType));
    const std::size_t rowBytes = samples * static_cast<std::size_t>(image.depth / 8);
    Bytes pixels(rowBytes * kSide);
    std::uint32_t noise = 12345;
    for (std::uint32_t y = 0; y < kSide; ++y)
        for (std::size_t i = 0; i < rowBytes; ++i) {
            noise = noise * 1103515245u + 12345u;
            const std::size_t x = i / static_cast<std::size_t>(Channels(image.colorType));
            pixels[y * rowBytes + i] = static_cast<std::uint8_t>((x / 8 + y / 5 + i % 3 * 40) + ((noise >> 28) & 3));
        }

    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) throw std::runtime_error("cannot write benchmark image");
    png_set_write_fn(png, &out, Append, NoFlush);
    png_set_IHDR(png, info, kSide, kSide, image.depth, image.colorType,
                 image.interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (image.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[256];
        for (int i = 0; i < 256; ++i)
            palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i), static_cast<png_byte>(i * 7)};
        png_set_PLTE(png, info, palette, 256);
    }
    png_write_info(png, info);
    png_set_interlace_handling(png);
    std::vector<png_bytep> rows(kSide);
    for (std::uint32_t y = 0; y < kSide; ++y) rows[y] = pixels.data() + y * rowBytes;
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

const Bytes& File(std::size_t index) {
    static std::vector<Bytes> files = [] {
        std::vector<Bytes> all;
        for (const BenchImage& image : kImages) all.push_back(WriteImage(image));
        return all;
    }();
    return files[index];
}

void SetRate(benchmark::State& state) {
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kSide * kSide);
}

void BM_LoadPNG(benchmark::State& state, std::size_t index) {
    const Bytes& file = File(index);
    quil::MemoryPicture picture(kSide, kSide);
    for (auto _ : state) {
        quil::LoadPNG loader;
        loader.PicBox(&picture);
        loader.SetToBkgrnd(true, 0, 0);
        loader.OpenPNGfromMemory(file);
        if (loader.ErrorNumber() != 0) state.SkipWithError("LoadPNG failed");
        benchmark::DoNotOptimize(picture.scanLine(kSide - 1)[kSide - 1]);
    }
    SetRate(state);
}

struct Cursor {
    const Bytes* file;
    std::size_t position;
};

void ReadCursor(png_structp png, png_bytep data, png_size_t length) {
    auto* cursor = static_cast<Cursor*>(png_get_io_ptr(png));
    std::memcpy(data, cursor->file->data() + cursor->position, length);
    cursor->position += length;
}

void BM_Libpng(benchmark::State& state, std::size_t index) {
    const Bytes& file = File(index);
    Bytes rgba(std::size_t{kSide} * kSide * 4);
    std::vector<png_bytep> rows(kSide);
    for (std::uint32_t y = 0; y < kSide; ++y) rows[y] = rgba.data() + std::size_t{y} * kSide * 4;
    for (auto _ : state) {
        Cursor cursor{&file, 0};
        png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_set_read_fn(png, &cursor, ReadCursor);
        png_read_info(png, info);
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        png_read_image(png, rows.data());
        png_destroy_read_struct(&png, &info, nullptr);
        benchmark::DoNotOptimize(rgba.back());
    }
    SetRate(state);
}

void BM_Spng(benchmark::State& state, std::size_t index) {
    const Bytes& file = File(index);
    Bytes rgba(std::size_t{kSide} * kSide * 4);
    for (auto _ : state) {
        spng_ctx* ctx = spng_ctx_new(0);
        spng_set_png_buffer(ctx, file.data(), file.size());
        if (spng_decode_image(ctx, rgba.data(), rgba.size(), SPNG_FMT_RGBA8, 0) != 0)
            state.SkipWithError("spng failed");
        spng_ctx_free(ctx);
        benchmark::DoNotOptimize(rgba.back());
    }
    SetRate(state);
}

void BM_Stb(benchmark::State& state, std::size_t index) {
    const Bytes& file = File(index);
    for (auto _ : state) {
        int width = 0, height = 0, channels = 0;
        stbi_uc* pixels = stbi_load_from_memory(file.data(), static_cast<int>(file.size()), &width, &height,
                                                &channels, 4);
        if (pixels == nullptr) state.SkipWithError("stb_image failed");
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
    SetRate(state);
}

const int kRegistered = [] {
    for (std::size_t i = 0; i < std::size(kImages); ++i) {
        const std::string name = kImages[i].name;
        benchmark::RegisterBenchmark(("LoadPNG/" + name).c_str(), BM_LoadPNG, i)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("libpng/" + name).c_str(), BM_Libpng, i)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("spng/" + name).c_str(), BM_Spng, i)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("stb/" + name).c_str(), BM_Stb, i)->Unit(benchmark::kMillisecond);
    }
    return 0;
}();

}  // namespace
