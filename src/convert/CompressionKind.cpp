#include "convert/CompressionKind.h"

#include "convert/Lz77Decompressor.h"
#include "convert/RunLengthDecompressor.h"
#include "convert/StreamHeader.h"

namespace quil {

CompressionKind DetectCompression(std::span<const std::uint8_t> bytes)
{
    const DecompressResult result = Decompress(bytes);
    if (!result.ok() || result.bytes.empty()) return CompressionKind::None;
    return bytes[0] == kLz77Type ? CompressionKind::Lz77 : CompressionKind::RunLength;
}

DecompressResult Decompress(std::span<const std::uint8_t> stream)
{
    if (!stream.empty() && stream[0] == kLz77Type) return DecompressLz77(stream);
    if (!stream.empty() && stream[0] == kRunLengthType) return DecompressRunLength(stream);
    return {DecompressStatus::WrongType, {}};
}

DecompressResult DecompressPrefix(std::span<const std::uint8_t> bytes)
{
    if (!bytes.empty() && bytes[0] == kLz77Type) return DecompressLz77Prefix(bytes);
    if (!bytes.empty() && bytes[0] == kRunLengthType) return DecompressRunLengthPrefix(bytes);
    return {DecompressStatus::WrongType, {}};
}

}  // namespace quil
