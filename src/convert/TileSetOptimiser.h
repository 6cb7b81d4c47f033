#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "convert/TileMode.h"
#include "convert/TileSheet.h"

namespace quil {

struct OptimiseOptions {
    bool mergeFlipped = true;  // where the mode has flip bits
    bool dropUnused = true;    // tiles no cell shows; tile 0 always stays
};

struct OptimiseResult {
    TileSheet tiles;  // as wide as the tile set given
    std::vector<std::uint8_t> mapBytes;
    int tilesBefore = 0;
    int tilesAfter = 0;
    int merged = 0;   // tiles that were copies, maybe flipped, of an earlier one
    int dropped = 0;  // tiles no cell showed
};

struct OptimiseOutcome {
    OptimiseResult result;
    std::optional<std::string> refusal;

    bool ok() const { return !refusal; }
};

// Stores each distinct tile once (the first of equal tiles, compared index
// for index so the tile set's own colours stay too), keeps the order and
// renumbers, and rewrites the map's entries so it shows the same picture.
// Refused when an entry names a tile the set lacks.
OptimiseOutcome OptimiseTileSet(const TileSheet& tiles, std::span<const std::uint8_t> mapBytes, TileMode mode,
                                const OptimiseOptions& options);

}  // namespace quil
