#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quil::test {

// A place to cut a picture file: the bytes kept.
struct CutPoint {
    std::string where;
    std::size_t length;
};

// A picture file the tests build, with the indices (or 0xRRGGBB pixels) it
// holds and the places to cut it short.
struct SamplePicture {
    std::string name;  // with the file's ending
    std::vector<std::uint8_t> bytes;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;  // for an indexed picture
    std::vector<std::uint32_t> pixels;  // for a truecolour one
    std::vector<CutPoint> cuts;
};

// 64 x 64 pictures of every kind the commands read: 8- and 4-bit indexed
// BMPs, a 24-bit BMP, a two-frame GIF and an indexed PNG (by libpng).
std::vector<SamplePicture> SamplePictures();

// The first `length` bytes.
std::vector<std::uint8_t> Cut(const std::vector<std::uint8_t>& bytes, std::size_t length);

}  // namespace quil::test
