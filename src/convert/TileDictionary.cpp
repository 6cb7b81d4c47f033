/*
 * Finds tiles by using their raw pixel bytes as hash map keys. With flips allowed, add stores up
 * to four keys for a tile, so find needs a single lookup.
 */
#include "convert/TileDictionary.h"

namespace quil {

std::optional<TileUse> TileDictionary::find(const TilePixels& pixels) const
{
    const auto found = uses_.find(KeyOf(pixels));
    if (found == uses_.end()) return std::nullopt;
    return found->second;
}

void TileDictionary::add(const TilePixels& pixels, int number)
{
    // Unflipped first, so a symmetric tile is never found flipped.
    uses_.try_emplace(KeyOf(pixels), TileUse{number, false, false});
    if (!withFlips_) return;
    // try_emplace leaves a known key alone, so mirrored pixels never displace an earlier tile's
    // entry.
    for (const auto& [horizontal, vertical] : {std::pair{true, false}, std::pair{false, true}, std::pair{true, true}})
        uses_.try_emplace(KeyOf(Flipped(pixels, horizontal, vertical)), TileUse{number, horizontal, vertical});
}

std::string TileDictionary::KeyOf(const TilePixels& pixels)
{
    return std::string(reinterpret_cast<const char*>(pixels.data()), pixels.size());
}

}  // namespace quil
