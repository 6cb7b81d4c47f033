/*
 * Reads the image as a row of aligned 32-bit words and treats those that fall within its address
 * range as pointers. The index does this once and keeps the sorted targets, while FindPointersTo
 * reads the words again because the index does not keep where each pointer lies.
 */
#include "rom/RomPointers.h"

#include <algorithm>

namespace quil {

namespace {

constexpr std::size_t kWordBytes = 4;

// Only whole words: the bytes after the last one are no pointer.
std::size_t WordCount(std::span<const std::uint8_t> rom)
{
    return rom.size() / kWordBytes;
}

}  // namespace

std::uint32_t ReadWord(std::span<const std::uint8_t> rom, std::size_t offset)
{
    // The low byte comes first: 34 12 00 08 gives 0x08001234. All four bytes must be inside the
    // image.
    return std::uint32_t{rom[offset]} | std::uint32_t{rom[offset + 1]} << 8 | std::uint32_t{rom[offset + 2]} << 16 |
           std::uint32_t{rom[offset + 3]} << 24;
}

std::uint32_t RomAddressOf(std::size_t offset)
{
    return kRomAddressBase + static_cast<std::uint32_t>(offset);
}

RomPointerIndex::RomPointerIndex(std::span<const std::uint8_t> rom)
{
    const std::size_t words = WordCount(rom);
    for (std::size_t k = 0; k < words; ++k) {
        // The subtraction wraps for addresses below the base, so one comparison rejects both
        // sides: 0x08001234 gives 0x1234, but 0x07FFFFFF gives 0xFFFFFFFF.
        const std::uint32_t target = ReadWord(rom, k * kWordBytes) - kRomAddressBase;
        if (target < rom.size()) targets_.push_back(target);
    }
    // CountTo and Targets both depend on this order.
    std::sort(targets_.begin(), targets_.end());
}

std::size_t RomPointerIndex::CountTo(std::size_t offset) const
{
    const auto [first, last] = std::equal_range(targets_.begin(), targets_.end(), offset);
    return static_cast<std::size_t>(last - first);
}

std::vector<std::size_t> RomPointerIndex::Targets() const
{
    std::vector<std::size_t> unique(targets_.begin(), targets_.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    return unique;
}

std::vector<std::size_t> FindPointersTo(std::span<const std::uint8_t> rom, std::size_t offset)
{
    std::vector<std::size_t> found;
    // Refusing such offsets also keeps the narrowing to 32 bits from matching a wrong address.
    if (offset >= rom.size()) return found;
    const std::uint32_t address = RomAddressOf(offset);
    const std::size_t words = WordCount(rom);
    for (std::size_t k = 0; k < words; ++k)
        if (ReadWord(rom, k * kWordBytes) == address) found.push_back(k * kWordBytes);
    return found;
}

}  // namespace quil
