#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace quil {

constexpr int kPaletteColours = 256;
constexpr int kBankColours = 16;
constexpr std::uint32_t kMissingColour = 0xff000000u;  // black

// Up to 256 colours as the console shows them (0xffRRGGBB); every colour a
// file does not give is black. Slot 0 is the backdrop: what the console
// shows where a tile's pixel is transparent.
struct ConsolePalette {
    std::array<std::uint32_t, kPaletteColours> colours = FilledWithMissing();
    int count = 0;  // colours the file gave

    std::uint32_t operator[](int slot) const { return colours[static_cast<std::size_t>(slot)]; }
    bool operator==(const ConsolePalette&) const = default;

private:
    static constexpr std::array<std::uint32_t, kPaletteColours> FilledWithMissing()
    {
        std::array<std::uint32_t, kPaletteColours> colours{};
        colours.fill(kMissingColour);
        return colours;
    }
};

// A palette from RGB triples (as in a PNG PLTE chunk or an Adobe colour
// table), each cut to console colour. Triples beyond 256 are not used.
ConsolePalette PaletteFromRgbTriples(std::span<const std::uint8_t> triples);

}  // namespace quil
