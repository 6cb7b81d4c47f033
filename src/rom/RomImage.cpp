/*
 * Holds an image whose size has been checked and reads its header fields. FromBytes is the way in
 * from raw bytes, and it refuses sizes outside the limits, which is why the readers below index
 * the header without tests of their own. The complement is computed afresh at each call and can be
 * compared with the stored byte.
 */
#include "rom/RomImage.h"

#include "rom/RomText.h"

#include <numeric>

namespace quil {

namespace {

constexpr std::uint8_t kComplementBias = 0x19;

// The header's text fields are printable ASCII padded with zeros.
std::string HeaderText(std::span<const std::uint8_t> field)
{
    std::string text;
    for (const std::uint8_t byte : field) {
        if (byte == 0) break;
        // Bytes outside printable ASCII become question marks, so the text can be shown whatever
        // the header holds.
        text += byte >= 0x20 && byte < 0x7f ? static_cast<char>(byte) : '?';
    }
    return text;
}

}  // namespace

std::uint8_t ComputeHeaderComplement(std::span<const std::uint8_t> header)
{
    // The range runs from 0xA0 up to but not including 0xBD, 29 bytes, so the stored complement is
    // no part of its own sum.
    const auto covered = header.subspan(kRomTitleOffset, kRomComplementOffset - kRomTitleOffset);
    const unsigned sum = std::accumulate(covered.begin(), covered.end(), 0u);
    // Unsigned arithmetic wraps and the cast keeps the low byte: a sum of 0x123 plus 0x19 is
    // 0x13C, whose negative ends in 0xC4.
    return static_cast<std::uint8_t>(0u - sum - kComplementBias);
}

std::optional<std::string> DescribeRomSizeProblem(std::size_t size)
{
    if (size < kRomHeaderBytes)
        return "It is " + GroupThousands(size) + " bytes long, shorter than a ROM header (" +
               GroupThousands(kRomHeaderBytes) + " bytes).";
    if (size > kMostRomBytes)
        return "It is " + GroupThousands(size) + " bytes long, longer than a ROM image may be (" +
               GroupThousands(kMostRomBytes) + " bytes, 32 MiB).";
    return std::nullopt;
}

RomImageLoad RomImage::FromBytes(std::vector<std::uint8_t> bytes)
{
    if (auto problem = DescribeRomSizeProblem(bytes.size())) return {std::nullopt, std::move(*problem)};
    return {RomImage(std::move(bytes)), {}};
}

std::string RomImage::Title() const
{
    return HeaderText(Bytes().subspan(kRomTitleOffset, kRomTitleBytes));
}

std::string RomImage::GameCode() const
{
    return HeaderText(Bytes().subspan(kRomGameCodeOffset, kRomGameCodeBytes));
}

bool RomImage::FixedByteHolds() const
{
    return bytes_[kRomFixedByteOffset] == kRomFixedByte;
}

std::uint8_t RomImage::StoredComplement() const
{
    return bytes_[kRomComplementOffset];
}

std::uint8_t RomImage::ExpectedComplement() const
{
    return ComputeHeaderComplement(bytes_);
}

}  // namespace quil
