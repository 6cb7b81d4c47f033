#include "convert/Lz77MatchFinder.h"

#include "convert/Lz77Format.h"

#include <algorithm>

namespace quil {

namespace {

constexpr int kHashBits = 15;
// The ring of chain links holds more than a window, so a link reached from
// inside the window was never overwritten.
constexpr std::size_t kRing = 8192;
// Bounds the search on long runs of equal prefixes; a map's chains are
// much shorter, so its parse stays exact.
constexpr int kMostChainSteps = 1024;
constexpr std::int32_t kNone = -1;

std::uint32_t PrefixHash(const std::uint8_t* at)
{
    const std::uint32_t key = at[0] | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16);
    return (key * 2654435761u) >> (32 - kHashBits);
}

std::size_t MatchLength(std::span<const std::uint8_t> data, std::size_t at, std::size_t distance, std::size_t most)
{
    std::size_t length = 0;
    while (length < most && data[at - distance + length] == data[at + length]) ++length;
    return length;
}

}  // namespace

std::vector<Lz77Match> LongestMatches(std::span<const std::uint8_t> data)
{
    const std::size_t n = data.size();
    std::vector<Lz77Match> matches(n);
    if (n < kLz77ShortestMatch) return matches;
    std::vector<std::int32_t> head(std::size_t{1} << kHashBits, kNone);
    std::vector<std::int32_t> previous(kRing, kNone);
    for (std::size_t i = 0; i + kLz77ShortestMatch <= n; ++i) {
        const std::uint32_t hash = PrefixHash(&data[i]);
        const std::size_t most = std::min(kLz77LongestMatch, n - i);
        Lz77Match best;
        // A long match goes on at the same distance one byte later; when it
        // still reaches the longest length no chain need be walked.
        if (i > 0 && matches[i - 1].length != 0 && MatchLength(data, i, matches[i - 1].distance, most) == most)
            best = {static_cast<std::uint16_t>(most), matches[i - 1].distance};
        std::int32_t candidate = best.length == most ? kNone : head[hash];
        for (int step = 0; candidate != kNone && step < kMostChainSteps; ++step) {
            const std::size_t distance = i - static_cast<std::size_t>(candidate);
            if (distance > kLz77FarthestDistance) break;
            // Only a candidate that beats the best at its last byte is measured.
            if (distance >= kLz77NearestDistance && data[candidate + best.length] == data[i + best.length]) {
                const std::size_t length = MatchLength(data, i, distance, most);
                if (length >= kLz77ShortestMatch && length > best.length) {
                    best = {static_cast<std::uint16_t>(length), static_cast<std::uint16_t>(distance)};
                    if (length == most) break;
                }
            }
            candidate = previous[static_cast<std::size_t>(candidate) % kRing];
        }
        matches[i] = best;
        previous[i % kRing] = head[hash];
        head[hash] = static_cast<std::int32_t>(i);
    }
    return matches;
}

}  // namespace quil
