#include "palette/PaletteReaders.h"

namespace quil {

namespace {

constexpr std::size_t kTableBytes = kPaletteColours * 3;
constexpr std::size_t kTrailerBytes = 4;

}  // namespace

// The trailer's transparent index is not kept: on the console slot 0 of
// every bank is the transparent one, whatever the file says.
PaletteRead ReadAdobeColourTable(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() != kTableBytes && bytes.size() != kTableBytes + kTrailerBytes) {
        return PaletteRead::Failed({PaletteProblemKind::ActBadLength, static_cast<std::int64_t>(bytes.size())});
    }
    std::size_t count = kPaletteColours;
    if (bytes.size() == kTableBytes + kTrailerBytes) {
        count = static_cast<std::size_t>((bytes[kTableBytes] << 8) | bytes[kTableBytes + 1]);
        if (count == 0 || count > kPaletteColours) {
            return PaletteRead::Failed({PaletteProblemKind::ActBadCount, static_cast<std::int64_t>(count)});
        }
    }
    return PaletteRead::Read(PaletteFromRgbTriples(bytes.first(count * 3)));
}

}  // namespace quil
