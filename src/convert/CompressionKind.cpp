/*
 * Picks the LZ77 or run-length code by a stream's first byte, or by the kind the caller names when
 * compressing. Detection is a full trial run of Decompress whose output is dropped, so it costs as
 * much as decompressing. The prefix form differs only in the decoders it hands to, which accept
 * other data after the stream.
 */
#include "convert/CompressionKind.h"

#include "convert/Lz77Compressor.h"
#include "convert/Lz77Decompressor.h"
#include "convert/RunLengthCompressor.h"
#include "convert/RunLengthDecompressor.h"
#include "convert/StreamHeader.h"

namespace quil {

CompressionKind DetectCompression(std::span<const std::uint8_t> bytes)
{
    const DecompressResult result = Decompress(bytes);
    if (!result.ok() || result.bytes.empty()) return CompressionKind::None;
    // An ok result means Decompress found one of the two type bytes, so bytes[0] exists and
    // anything but LZ77 is run-length.
    return bytes[0] == kLz77Type ? CompressionKind::Lz77 : CompressionKind::RunLength;
}

DecompressResult Decompress(std::span<const std::uint8_t> stream)
{
    if (!stream.empty() && stream[0] == kLz77Type) return DecompressLz77(stream);
    if (!stream.empty() && stream[0] == kRunLengthType) return DecompressRunLength(stream);
    return {DecompressStatus::WrongType, {}};
}

std::optional<std::vector<std::uint8_t>> CompressAs(CompressionKind kind, std::span<const std::uint8_t> data)
{
    switch (kind) {
    case CompressionKind::Lz77:
        return CompressLz77(data);
    case CompressionKind::RunLength:
        return CompressRunLength(data);
    case CompressionKind::None:
        break;
    }
    // Only None gets here: a plain copy, with no size limit.
    return std::vector<std::uint8_t>(data.begin(), data.end());
}

DecompressResult DecompressPrefix(std::span<const std::uint8_t> bytes)
{
    if (!bytes.empty() && bytes[0] == kLz77Type) return DecompressLz77Prefix(bytes);
    if (!bytes.empty() && bytes[0] == kRunLengthType) return DecompressRunLengthPrefix(bytes);
    return {DecompressStatus::WrongType, {}};
}

}  // namespace quil
