#include "convert/Lz77Compressor.h"

#include "convert/Lz77Format.h"
#include "convert/Lz77MatchFinder.h"
#include "convert/StreamHeader.h"

namespace quil {

namespace {

// The cheapest tokens from each position to the end: every match length up
// to the longest is there at the longest one's distance, and all matches
// cost alike, so the longest match is all the parse needs to know.
std::vector<std::uint16_t> CheapestLengths(const std::vector<Lz77Match>& matches)
{
    const std::size_t n = matches.size();
    std::vector<std::size_t> cost(n + 1, 0);
    std::vector<std::uint16_t> take(n, 1);
    for (std::size_t i = n; i-- > 0;) {
        cost[i] = cost[i + 1] + kLz77LiteralBits;
        for (std::size_t length = kLz77ShortestMatch; length <= matches[i].length; ++length) {
            const std::size_t withMatch = cost[i + length] + kLz77MatchBits;
            if (withMatch <= cost[i]) {
                cost[i] = withMatch;
                take[i] = static_cast<std::uint16_t>(length);
            }
        }
    }
    return take;
}

}  // namespace

std::optional<std::vector<std::uint8_t>> CompressLz77(std::span<const std::uint8_t> data)
{
    if (data.size() > kMaxDecompressedBytes) return std::nullopt;
    const std::vector<Lz77Match> matches = LongestMatches(data);
    const std::vector<std::uint16_t> take = CheapestLengths(matches);
    std::vector<std::uint8_t> out;
    out.reserve(data.size() + data.size() / 8 + 12);
    AppendStreamHeader(out, kLz77Type, data.size());
    std::size_t flagAt = 0;
    int tokensInGroup = 8;
    for (std::size_t i = 0; i < data.size(); i += take[i]) {
        if (tokensInGroup == 8) {
            flagAt = out.size();
            out.push_back(0);
            tokensInGroup = 0;
        }
        if (take[i] == 1) {
            out.push_back(data[i]);
        } else {
            out[flagAt] = static_cast<std::uint8_t>(out[flagAt] | (0x80u >> tokensInGroup));
            const std::size_t disp = matches[i].distance - 1u;
            out.push_back(static_cast<std::uint8_t>(((take[i] - kLz77ShortestMatch) << 4) | (disp >> 8)));
            out.push_back(static_cast<std::uint8_t>(disp & 0xff));
        }
        ++tokensInGroup;
    }
    PadToFourBytes(out);
    return out;
}

}  // namespace quil
