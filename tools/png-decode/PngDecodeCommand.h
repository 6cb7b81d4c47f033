#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace quil {

struct PngDecodeOptions {
    bool alpha = false;
    bool trans = false;
    std::optional<std::int32_t> backgroundColour;  // R + 256 G + 65536 B
    std::string input;
    std::string output;
};

// png-decode [--alpha] [--trans] [--bg RRGGBB] IN.png OUT.ppm
std::optional<PngDecodeOptions> ParsePngDecodeArguments(const std::vector<std::string>& arguments,
                                                        std::string& error);

// Loads the file as the tile set loader does and writes the drawn picture as
// a binary PPM. Returns the exit code: 0 when the image was drawn, else 1
// after one line on `messages`.
int RunPngDecode(const PngDecodeOptions& options, std::ostream& messages);

}  // namespace quil
