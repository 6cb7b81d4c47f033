/*
 * Makes sample files for the tests and reads pictures back. IndexedPng and JascPalette build a
 * file's bytes in memory, TemporaryFolder puts bytes on disk and removes them with itself, and the
 * decoders turn a PNG into pixels. Writing uses libpng's row by row interface with a vector as its
 * output, reading its simplified one.
 */
#include "SceneFileSamples.h"

#include <png.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quil::test {

namespace {

// The io pointer is the vector handed to png_set_write_fn; libpng calls this piece by piece, and
// appending keeps the file's order.
void AppendTo(png_structp write, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(write));
    out->insert(out->end(), data, data + length);
}

// Has to exist although it does nothing: given null, libpng would use its own flush, which takes
// the io pointer for a FILE.
void NoFlush(png_structp) {}

}  // namespace

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp overwrites the six X's in place, so it needs a writable string, and path_ is taken
    // only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "quil-scene-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryFolder::write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
{
    const std::filesystem::path path = std::filesystem::path(path_) / name;
    // Lets names such as "art/box.png" bring their own subfolder.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

std::vector<std::uint8_t> IndexedPng(int width, int height, int depth, const std::vector<std::uint8_t>& indices,
                                     const std::vector<std::uint32_t>& colours)
{
    std::vector<std::uint8_t> out;
    png_structp write = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(write);
    // libpng reports an error by jumping back here, so this has to stand before the writing calls.
    if (setjmp(png_jmpbuf(write))) {
        png_destroy_write_struct(&write, &info);
        throw std::runtime_error("libpng could not write the picture");
    }
    png_set_write_fn(write, &out, AppendTo, NoFlush);
    png_set_IHDR(write, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), depth,
                 colours.empty() ? PNG_COLOR_TYPE_GRAY : PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> table;
    for (const std::uint32_t colour : colours)
        table.push_back({static_cast<png_byte>(colour >> 16), static_cast<png_byte>(colour >> 8),
                         static_cast<png_byte>(colour)});
    if (!table.empty())
        png_set_PLTE(write, info, table.data(), static_cast<int>(table.size()));
    png_write_info(write, info);
    // The rows hold one index a byte; packing makes libpng squeeze them to `depth` bits, so 64
    // indices of 4 bits become 32 bytes.
    png_set_packing(write);
    std::vector<std::uint8_t> rows = indices;
    for (int y = 0; y < height; ++y)
        png_write_row(write, rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width));
    png_write_end(write, nullptr);
    png_destroy_write_struct(&write, &info);
    return out;
}

std::vector<std::uint8_t> JascPalette(const std::vector<std::uint32_t>& colours)
{
    std::string text = "JASC-PAL\r\n0100\r\n" + std::to_string(colours.size()) + "\r\n";
    for (const std::uint32_t colour : colours)
        text += std::to_string(colour >> 16 & 0xff) + " " + std::to_string(colour >> 8 & 0xff) + " " +
                std::to_string(colour & 0xff) + "\r\n";
    return {text.begin(), text.end()};
}

DecodedPng DecodeWithLibpng(const std::vector<std::uint8_t>& png)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size()))
        return {};
    // The bytes B, G, R, A read as one little-endian 32-bit number give 0xAARRGGBB, so opaque
    // pixels come out as 0xffRRGGBB.
    image.format = PNG_FORMAT_BGRA;
    DecodedPng decoded{static_cast<int>(image.width), static_cast<int>(image.height),
                       std::vector<std::uint32_t>(static_cast<std::size_t>(image.width) * image.height)};
    if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr))
        return {};
    return decoded;
}

DecodedPng DecodePngFile(const std::string& path)
{
    // A file that can't be opened yields no bytes, and so an empty DecodedPng.
    std::ifstream file(path, std::ios::binary);
    return DecodeWithLibpng({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
}

}  // namespace quil::test
