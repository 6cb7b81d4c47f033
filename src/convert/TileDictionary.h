#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "convert/TileSheet.h"

namespace quil {

// How a cell shows a stored tile.
struct TileUse {
    int tile = 0;
    bool horizontalFlip = false;
    bool verticalFlip = false;
};

// The tiles stored so far, found again by their pixels, and when flips are
// allowed by their mirrored pixels too. The first tile stored with given
// pixels keeps them, and an unflipped match is preferred to a flipped one.
class TileDictionary {
public:
    explicit TileDictionary(bool withFlips) : withFlips_(withFlips) {}

    std::optional<TileUse> find(const TilePixels& pixels) const;
    // Remembers the pixels as tile `number`, unless they are known already.
    void add(const TilePixels& pixels, int number);

private:
    static std::string KeyOf(const TilePixels& pixels);

    bool withFlips_;
    std::unordered_map<std::string, TileUse> uses_;
};

}  // namespace quil
