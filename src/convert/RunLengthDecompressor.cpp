/*
 * Turns a run-length stream back into bytes. The prefix form decodes tokens until the stated size
 * is filled and reports the input it used; the whole-stream form adds the check on what follows.
 * Each token writes at least one byte, so the loop always moves on.
 */
#include "convert/RunLengthDecompressor.h"

#include "convert/StreamHeader.h"

#include <algorithm>

namespace quil {

namespace {

// A two-byte run of 130.
constexpr std::size_t kMostBytesPerInputByte = 65;
constexpr std::size_t kShortestRun = 3;
constexpr std::size_t kShortestCopy = 1;

}  // namespace

DecompressResult DecompressRunLengthPrefix(std::span<const std::uint8_t> stream)
{
    const HeaderRead read = ReadStreamHeader(stream, kRunLengthType, kMostBytesPerInputByte);
    if (read.status != DecompressStatus::Ok) return {read.status, {}};
    const std::size_t size = read.header.decompressedSize;
    std::vector<std::uint8_t> out(size);
    std::size_t in = read.header.length;
    std::size_t written = 0;
    while (written < size) {
        if (in >= stream.size()) return {DecompressStatus::Truncated, {}};
        const std::uint8_t flag = stream[in++];
        const bool run = (flag & 0x80) != 0;
        // Flag 0x82 is a run of 2 + 3 = 5 equal bytes, and 0x02 a copy of 2 + 1 = 3 bytes.
        const std::size_t length = (flag & 0x7fu) + (run ? kShortestRun : kShortestCopy);
        // Tested before the input is, so a token that is both too long and cut short reports
        // OverrunsStatedSize. It also keeps the fill and copy below inside `out`.
        if (length > size - written) return {DecompressStatus::OverrunsStatedSize, {}};
        // A run stores its byte once; a copy stores every byte.
        const std::size_t dataBytes = run ? 1 : length;
        if (stream.size() - in < dataBytes) return {DecompressStatus::Truncated, {}};
        const auto from = stream.begin() + static_cast<std::ptrdiff_t>(in);
        const auto to = out.begin() + static_cast<std::ptrdiff_t>(written);
        if (run)
            std::fill_n(to, length, *from);
        else
            std::copy_n(from, length, to);
        in += dataBytes;
        written += length;
    }
    return {DecompressStatus::Ok, std::move(out), in};
}

DecompressResult DecompressRunLength(std::span<const std::uint8_t> stream)
{
    DecompressResult result = DecompressRunLengthPrefix(stream);
    // streamLength ends at the last token, so padding is judged from there.
    if (result.ok() && !OnlyPaddingFollows(stream, result.streamLength)) return {DecompressStatus::OverrunsStatedSize, {}};
    return result;
}

}  // namespace quil
