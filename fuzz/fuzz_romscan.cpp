// Arbitrary bytes as a ROM image: every block the scanner lists decodes at
// its offset to the size it states, within the limits, and its pointers are
// the ones the pointer finder sees.
#include <cstddef>
#include <cstdint>
#include <span>

#include "rom/BlockScanner.h"
#include "rom/RomPointers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> rom(data, size);
    const quil::RomPointerIndex pointers(rom);
    const auto blocks = quil::ScanRomBlocks(rom, pointers, true);
    for (const quil::RomBlock& block : blocks) {
        const quil::DecompressResult read = quil::ReadRomStream(rom, block.offset);
        if (!read.ok() || read.bytes.size() != block.unpackedBytes || read.streamLength != block.packedBytes)
            __builtin_trap();
        if (block.offset % 4 != 0 || block.packedBytes > size - block.offset) __builtin_trap();
        if (block.unpackedBytes < quil::kSmallestBlockBytes || block.unpackedBytes > quil::kLargestBlockBytes)
            __builtin_trap();
        if (quil::FindPointersTo(rom, block.offset).size() != block.pointers) __builtin_trap();
    }
    for (const quil::RomBlock& block : quil::ScanRomBlocks(rom, pointers, false))
        if (block.pointers == 0) __builtin_trap();
    return 0;
}
