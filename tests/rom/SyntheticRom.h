#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "convert/CompressionKind.h"

namespace quil::test {

// A block the image was made with, and where its pointers are.
struct PlantedBlock {
    std::size_t offset = 0;
    CompressionKind kind = CompressionKind::None;
    std::vector<std::uint8_t> data;  // as decompressed
    std::size_t packedBytes = 0;
    std::vector<std::size_t> pointerWords;  // offsets of the words naming it
};

// A ROM image as a game's is laid out: a header with a valid complement,
// code-like bytes, compressed maps, tiles and palettes with tables of
// pointers to them, one stream no pointer names, and free space (0xFF) at
// the end.
struct SyntheticRom {
    std::vector<std::uint8_t> bytes;
    std::vector<PlantedBlock> referenced;
    PlantedBlock unreferenced;
    std::size_t freeStart = 0;  // from here to the end, all 0xFF
};

SyntheticRom MakeSyntheticRom(std::size_t size);

// Data of the given use, varied by seed, compressible as real data are.
std::vector<std::uint8_t> MakeMapData(std::size_t bytes, unsigned seed);
std::vector<std::uint8_t> MakeTileData(std::size_t bytes, unsigned seed);

// The indices of the bytes in which two images of one size differ.
std::vector<std::size_t> DifferingBytes(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);

}  // namespace quil::test
