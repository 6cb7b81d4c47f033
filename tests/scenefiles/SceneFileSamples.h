#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quil::test {

// A folder of its own under the system's temporary folder, removed with
// everything in it at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes the file (name relative to the folder) and gives its path.
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const;

private:
    std::string path_;
};

// A PNG written by libpng: `depth`-bit indices (with the colour table, as
// 0xRRGGBB) or greys (without one), one index a byte in `indices`.
std::vector<std::uint8_t> IndexedPng(int width, int height, int depth, const std::vector<std::uint8_t>& indices,
                                     const std::vector<std::uint32_t>& colours);

// libpng's reading of a PNG, as the oracle of one written: 0xffRRGGBB
// pixels row by row; nothing for a file it refuses.
struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};
DecodedPng DecodeWithLibpng(const std::vector<std::uint8_t>& png);
// The same of a file's bytes.
DecodedPng DecodePngFile(const std::string& path);

// A JASC palette file of these 0xRRGGBB colours.
std::vector<std::uint8_t> JascPalette(const std::vector<std::uint32_t>& colours);

}  // namespace quil::test
