/*
 * Finds compressed streams in an image by trying candidate offsets in ascending order. A candidate
 * must pass a cheap look at its first four bytes before it is decoded in full, and one that
 * decodes becomes a block with its lengths and pointer count. The candidates come from the pointer
 * index, or from a walk over the whole image, so the index must be built from the same bytes.
 */
#include "rom/BlockScanner.h"

#include "convert/StreamHeader.h"
#include "rom/RomImage.h"
#include "rom/RomPointers.h"

#include <algorithm>
#include <optional>

namespace quil {

namespace {

constexpr std::size_t kAlignment = 4;
constexpr std::size_t kShortHeader = 4;

// Most offsets are no stream: the type byte and the stated size, read
// without decoding, rule them out.
bool MayStartBlock(std::span<const std::uint8_t> rom, std::size_t offset)
{
    // The offset must not exceed the image size, or this unsigned subtraction wraps.
    if (rom.size() - offset < kShortHeader) return false;
    if (rom[offset] != kLz77Type && rom[offset] != kRunLengthType) return false;
    // The size is 24 bits, low byte first: 00 08 00 after the type byte states 0x000800, or 2048
    // bytes.
    const std::size_t stated = rom[offset + 1] | std::size_t{rom[offset + 2]} << 8 | std::size_t{rom[offset + 3]} << 16;
    return stated >= kSmallestBlockBytes && stated <= kLargestBlockBytes;
}

std::optional<RomBlock> DecodeBlock(std::span<const std::uint8_t> rom, std::size_t offset,
                                    const RomPointerIndex& pointers)
{
    if (!MayStartBlock(rom, offset)) return std::nullopt;
    const DecompressResult result = ReadRomStream(rom, offset);
    if (!result.ok()) return std::nullopt;
    const CompressionKind kind = rom[offset] == kLz77Type ? CompressionKind::Lz77 : CompressionKind::RunLength;
    return RomBlock{offset, kind, result.streamLength, result.bytes.size(), pointers.CountTo(offset)};
}

}  // namespace

std::vector<RomBlock> ScanRomBlocks(std::span<const std::uint8_t> rom, const RomPointerIndex& pointers,
                                    bool includeUnreferenced)
{
    std::vector<RomBlock> blocks;
    const auto add = [&](std::size_t offset) {
        if (auto block = DecodeBlock(rom, offset, pointers)) blocks.push_back(*block);
    };
    if (includeUnreferenced) {
        for (std::size_t offset = 0; offset < rom.size(); offset += kAlignment) add(offset);
        return blocks;
    }
    // Targets come sorted and without repeats, so a block named by several pointers is still
    // listed once.
    for (const std::size_t target : pointers.Targets())
        if (target % kAlignment == 0) add(target);
    return blocks;
}

DecompressResult ReadRomStream(std::span<const std::uint8_t> rom, std::size_t offset)
{
    return DecompressPrefix(rom.subspan(offset));
}

std::size_t EndOfBlocks(const std::vector<RomBlock>& blocks)
{
    std::size_t end = kRomHeaderBytes;
    // Taking the maximum makes the order of the blocks irrelevant.
    for (const RomBlock& block : blocks) end = std::max(end, block.offset + BlockSpace(block.packedBytes));
    return end;
}

}  // namespace quil
