/*
 * Works out the smallest size by dynamic programming. It first finds the longest copy possible at
 * each position, then goes from the end of the data to the start, choosing the cheaper of a
 * literal and a copy for each possible fill of the flag group.
 */
#include "ExhaustiveLz77.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace quil::test {

std::size_t OptimalLz77Size(std::span<const std::uint8_t> data)
{
    const std::size_t n = data.size();
    std::vector<std::size_t> longest(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t most = std::min<std::size_t>(18, n - i);
        for (std::size_t distance = 2; distance <= std::min<std::size_t>(4096, i); ++distance) {
            std::size_t length = 0;
            while (length < most && data[i - distance + length] == data[i + length]) ++length;
            longest[i] = std::max(longest[i], length);
        }
    }
    // best[i][k]: fewest bytes for data[i..] when k tokens of the current
    // flag byte's group are already used (a new group costs its flag byte).
    constexpr std::size_t kNever = std::numeric_limits<std::size_t>::max() / 2;
    std::vector<std::array<std::size_t, 8>> best(n + 1);
    best[n].fill(0);
    // Going backwards means the costs after a token are already known. Any length from 3 up to the
    // longest works, since a prefix of a match is a match too.
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t k = 0; k < 8; ++k) {
            const std::size_t flagByte = k == 0 ? 1 : 0;
            const std::size_t next = (k + 1) % 8;
            std::size_t cost = flagByte + 1 + best[i + 1][next];
            for (std::size_t length = 3; length <= longest[i]; ++length)
                cost = std::min(cost, flagByte + 2 + best[i + length][next]);
            best[i][k] = std::min(cost, kNever);
        }
    }
    // Twenty equal bytes cost a flag byte, two literals and one 18-byte copy, 5 in all, so (4 + 5
    // + 3) / 4 * 4 gives 12.
    return (4 + best[0][0] + 3) / 4 * 4;
}

}  // namespace quil::test
