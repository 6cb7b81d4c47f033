#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quil {

// How reading a compressed stream ended. Only Ok comes with bytes.
enum class DecompressStatus {
    Ok,
    WrongType,           // the header's type byte is not the format's
    Truncated,           // the stream ends before the stated size is reached
    OverrunsStatedSize,  // a token, or bytes other than zero padding, go past the stated size
    ReachesBeforeStart,  // a copy reads from before the first decompressed byte
    TooLarge,            // the stated size is kMaxDecompressedBytes or more
};

struct DecompressResult {
    DecompressStatus status = DecompressStatus::Ok;
    std::vector<std::uint8_t> bytes;
    std::size_t streamLength = 0;  // bytes the stream took, header included, padding not (Ok only)

    bool ok() const { return status == DecompressStatus::Ok; }
};

// One line for the user.
std::string Describe(DecompressStatus status);

}  // namespace quil
