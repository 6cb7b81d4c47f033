#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quil {

// The console sees the image at this address: a pointer to offset k holds
// 0x08000000 + k.
inline constexpr std::uint32_t kRomAddressBase = 0x08000000;

std::uint32_t ReadWord(std::span<const std::uint8_t> rom, std::size_t offset);
std::uint32_t RomAddressOf(std::size_t offset);

// Every 4-byte aligned little-endian word that points into the image, read
// once, so blocks can be counted without reading the image again.
class RomPointerIndex {
public:
    explicit RomPointerIndex(std::span<const std::uint8_t> rom);

    std::size_t CountTo(std::size_t offset) const;

    // Offsets named by at least one pointer, each once, ascending.
    std::vector<std::size_t> Targets() const;

private:
    std::vector<std::uint32_t> targets_;  // one per pointer, sorted
};

// Where the pointers to offset are: the offsets of their words, ascending.
std::vector<std::size_t> FindPointersTo(std::span<const std::uint8_t> rom, std::size_t offset);

}  // namespace quil
