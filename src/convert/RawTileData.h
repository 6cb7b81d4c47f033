#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "convert/TileMode.h"
#include "convert/TileSheet.h"

namespace quil {

// Console tile data files hold tiles as video memory does (see
// ConsoleTileData): 32 bytes a 16-colour tile, or 64 bytes a 256-colour one.
enum class RawTileDepth { FourBpp, EightBpp };

// What a file's name says of it: ".4bpp" or ".8bpp", maybe followed by
// ".lz" or ".rl". A name ending in ".lz" or ".rl" alone leaves the depth to
// the tile set's mode.
struct RawTileName {
    std::optional<RawTileDepth> depth;
    bool compressed = false;
};

// None for a name without those endings (in any case).
std::optional<RawTileName> RawTileNameOf(std::string_view path);

// Sheets read from tile data are this many tiles wide.
inline constexpr int kRawSheetTiles = 16;

// No tile set takes more than 64 KB of tiles, so a larger file is refused,
// compressed or not, without being read whole.
inline constexpr std::size_t kMaxRawTileFileBytes = std::size_t{16} * 1024 * 1024;

struct RawTilesRefusal {
    enum class Kind {
        Unusable,    // the file holds no tile data that can be read
        DoesNotFit,  // the tiles are whole but not for this colour mode
    };
    Kind kind;
    std::string message;  // for the user, with the numbers
};

struct RawTilesRead {
    TileSheet sheet;
    RawTileDepth depth = RawTileDepth::FourBpp;
    std::optional<RawTilesRefusal> refusal;

    bool ok() const { return !refusal; }
};

// The tiles as a sheet kRawSheetTiles wide in reading order, the last row
// padded with tiles of colour 0. Refused: no data, a part of a tile at the
// end, more tiles than `mode` numbers, or a depth `mode` does not show.
RawTilesRead ReadRawTiles(std::span<const std::uint8_t> data, RawTileDepth depth, TileMode mode);

// The same for a file's bytes, decompressed first when the name says so or
// they are a whole LZ77 or run-length stream; a stream that is not whole is
// refused with its problem.
RawTilesRead ReadRawTileFile(std::span<const std::uint8_t> file, const RawTileName& name, TileMode mode);

}  // namespace quil
