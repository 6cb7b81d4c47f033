// Arbitrary bytes as a run-length stream: the decompressor must give bytes only
// for a whole stream, and those bytes compress and decompress back to
// themselves. The bytes as data must come back through the compressor too.
#include <cstddef>
#include <cstdint>
#include <span>

#include "convert/CompressionKind.h"
#include "convert/RunLengthCompressor.h"
#include "convert/RunLengthDecompressor.h"

namespace {

void ExpectRoundTrip(std::span<const std::uint8_t> data)
{
    const auto stream = quil::CompressRunLength(data);
    if (!stream || stream->size() % 4 != 0) __builtin_trap();
    const quil::DecompressResult back = quil::DecompressRunLength(*stream);
    if (!back.ok() || back.bytes.size() != data.size() || !std::equal(data.begin(), data.end(), back.bytes.begin()))
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> bytes(data, size);
    const quil::DecompressResult result = quil::DecompressRunLength(bytes);
    const quil::CompressionKind detected = quil::DetectCompression(bytes);
    if (result.ok()) {
        ExpectRoundTrip(result.bytes);
        if ((detected == quil::CompressionKind::RunLength) == result.bytes.empty()) __builtin_trap();
    } else if (!result.bytes.empty() || quil::Describe(result.status).empty() || detected == quil::CompressionKind::RunLength) {
        __builtin_trap();
    }
    ExpectRoundTrip(bytes);
    return 0;
}
