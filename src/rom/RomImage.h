#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quil {

inline constexpr std::size_t kRomHeaderBytes = 192;
inline constexpr std::size_t kMostRomBytes = std::size_t{32} << 20;

// The bytes the header sum covers, and where its fields are.
inline constexpr std::size_t kRomTitleOffset = 0xA0;
inline constexpr std::size_t kRomTitleBytes = 12;
inline constexpr std::size_t kRomGameCodeOffset = 0xAC;
inline constexpr std::size_t kRomGameCodeBytes = 4;
inline constexpr std::size_t kRomFixedByteOffset = 0xB2;
inline constexpr std::uint8_t kRomFixedByte = 0x96;
inline constexpr std::size_t kRomComplementOffset = 0xBD;

// The complement the header must hold: minus the sum of the bytes from the
// title to the byte before the complement, minus 0x19. The header is
// kRomHeaderBytes long at least.
std::uint8_t ComputeHeaderComplement(std::span<const std::uint8_t> header);

// Why an image cannot be this many bytes long, said with the size; nothing
// when it can.
std::optional<std::string> DescribeRomSizeProblem(std::size_t size);

struct RomImageLoad;

// A whole ROM image as the console sees it. The header is only read: a
// stale complement is said, never mended, since hacked images often carry
// one and still run.
class RomImage {
public:
    static RomImageLoad FromBytes(std::vector<std::uint8_t> bytes);

    std::span<const std::uint8_t> Bytes() const { return bytes_; }
    std::size_t Size() const { return bytes_.size(); }

    std::string Title() const;
    std::string GameCode() const;
    bool FixedByteHolds() const;
    std::uint8_t StoredComplement() const;
    std::uint8_t ExpectedComplement() const;
    bool ComplementHolds() const { return StoredComplement() == ExpectedComplement(); }

private:
    explicit RomImage(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    std::vector<std::uint8_t> bytes_;
};

struct RomImageLoad {
    std::optional<RomImage> image;
    std::string error;  // why there is none, with the size it had
};

}  // namespace quil
