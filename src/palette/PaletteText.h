#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quil {

// The lines of a palette text file, without their line ends ("\n", "\r\n"
// or "\r") and without the spaces and tabs around them.
std::vector<std::string_view> PaletteTextLines(std::span<const std::uint8_t> bytes);

struct RgbTriple {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// A colour line "R G B", each a whole number from 0 to 255, separated by
// spaces or tabs; anything after the third number (a colour's name) is
// allowed only where `nameMayFollow` says so.
std::optional<RgbTriple> ParseRgbLine(std::string_view line, bool nameMayFollow);

// A whole number of at most nine digits, nothing else.
std::optional<std::int64_t> ParseCount(std::string_view text);

// True when the bytes begin with the text.
bool StartsWithText(std::span<const std::uint8_t> bytes, std::string_view text);

}  // namespace quil
