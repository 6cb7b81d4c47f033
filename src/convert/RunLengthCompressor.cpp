/*
 * Encodes in one greedy pass. Equal bytes are counted from the current position; a run of three or
 * more goes out as two bytes, while anything shorter joins a pending stretch that starts at
 * copyFrom. That stretch must be flushed before each run and once more at the end, or its bytes
 * would be lost or out of order.
 */
#include "convert/RunLengthCompressor.h"

#include "convert/StreamHeader.h"

#include <algorithm>

namespace quil {

namespace {

constexpr std::size_t kShortestRun = 3;
constexpr std::size_t kLongestRun = 130;
constexpr std::size_t kLongestCopy = 128;

void FlushCopy(std::vector<std::uint8_t>& out, std::span<const std::uint8_t> data, std::size_t from, std::size_t to)
{
    while (from < to) {
        const std::size_t length = std::min(kLongestCopy, to - from);
        out.push_back(static_cast<std::uint8_t>(length - 1));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(from),
                   data.begin() + static_cast<std::ptrdiff_t>(from + length));
        from += length;
    }
}

}  // namespace

std::optional<std::vector<std::uint8_t>> CompressRunLength(std::span<const std::uint8_t> data)
{
    if (data.size() > kMaxDecompressedBytes) return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(data.size() + data.size() / 64 + 12);
    AppendStreamHeader(out, kRunLengthType, data.size());
    std::size_t copyFrom = 0;
    std::size_t i = 0;
    while (i < data.size()) {
        std::size_t run = 1;
        while (run < kLongestRun && i + run < data.size() && data[i + run] == data[i]) ++run;
        if (run < kShortestRun) {
            ++i;
            continue;
        }
        FlushCopy(out, data, copyFrom, i);
        // The low seven bits hold the run less 3, so 130 gives 127 and the flag 0xff, the largest
        // there is.
        out.push_back(static_cast<std::uint8_t>(0x80 | (run - kShortestRun)));
        out.push_back(data[i]);
        i += run;
        copyFrom = i;
    }
    FlushCopy(out, data, copyFrom, data.size());
    PadToFourBytes(out);
    return out;
}

}  // namespace quil
