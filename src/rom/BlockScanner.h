#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "convert/DecompressResult.h"
#include "rom/RomBlock.h"

namespace quil {

class RomPointerIndex;

// Every 4-byte aligned offset where an LZ77 or run-length stream decodes
// exactly to the size it states (kSmallestBlockBytes to kLargestBlockBytes),
// ascending; only those a pointer names unless unreferenced ones are asked
// for too.
std::vector<RomBlock> ScanRomBlocks(std::span<const std::uint8_t> rom, const RomPointerIndex& pointers,
                                    bool includeUnreferenced);

// The stream at offset, decoded, of any size the decompressors take; the
// offset is inside the image.
DecompressResult ReadRomStream(std::span<const std::uint8_t> rom, std::size_t offset);

// Where the last block ends, rounded up to 4: where free space is sought
// first. The header's end when there are none.
std::size_t EndOfBlocks(const std::vector<RomBlock>& blocks);

}  // namespace quil
