#pragma once

#include <optional>
#include <string_view>

namespace quil {

// How tiles and map entries are laid out. 4BPP: 16-colour tiles of 32
// bytes, 2-byte entries with flips and a bank. 8BPP: 256-colour tiles of 64
// bytes, 1-byte entries (tile number only). 8BPP text: 256-colour tiles,
// 2-byte entries with flips whose bank bits are 0.
enum class TileMode { FourBpp, EightBpp, EightBppText };

struct TileModeTraits {
    TileMode mode;
    std::string_view name;  // as the command line spells it
    std::string_view title;  // as messages spell it
    int entryBytes;
    int tileBytes;  // console tile data
    int mostTiles;
    bool flips;
    bool banks;
};

inline constexpr TileModeTraits kTileModes[] = {
    {TileMode::FourBpp, "4bpp", "4BPP", 2, 32, 1024, true, true},
    {TileMode::EightBpp, "8bpp", "8BPP", 1, 64, 256, false, false},
    {TileMode::EightBppText, "8bpp-text", "8BPP text", 2, 64, 1024, true, false},
};

constexpr const TileModeTraits& Traits(TileMode mode)
{
    for (const TileModeTraits& traits : kTileModes)
        if (traits.mode == mode) return traits;
    return kTileModes[0];
}

constexpr std::optional<TileMode> TileModeNamed(std::string_view name)
{
    for (const TileModeTraits& traits : kTileModes)
        if (traits.name == name) return traits.mode;
    return std::nullopt;
}

}  // namespace quil
