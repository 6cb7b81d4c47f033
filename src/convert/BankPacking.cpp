/*
 * Assigns the sets to banks in one greedy pass and never revisits a choice, so the number of banks
 * is not always the least possible. The banks list their colours in joining order, while flags
 * holds the same membership as one bit per colour for quick tests. Both share the bank index and
 * must grow together.
 */
#include "convert/BankPacking.h"

#include <algorithm>
#include <bitset>
#include <numeric>

namespace quil {

namespace {

using ColourFlags = std::bitset<32768>;

// Colours index the bitset directly, so bit 15 must be clear.
int MissingColours(const std::vector<std::uint16_t>& set, const ColourFlags& bank)
{
    return static_cast<int>(std::count_if(set.begin(), set.end(), [&](std::uint16_t c) { return !bank[c]; }));
}

}  // namespace

BankPacking PackColourSets(const std::vector<std::vector<std::uint16_t>>& sets, int bankColours)
{
    std::vector<std::size_t> order(sets.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Sorting positions instead of sets lets bankOfSet follow the caller's order; stability keeps
    // equal-sized sets in that order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return sets[a].size() > sets[b].size(); });
    BankPacking packing{std::vector<int>(sets.size(), 0), {}};
    std::vector<ColourFlags> flags;
    for (const std::size_t s : order) {
        const std::vector<std::uint16_t>& set = sets[s];
        int chosen = -1;
        // One more than any growth that can fit; the strict comparison then keeps the earliest
        // bank on a tie.
        int leastGrowth = bankColours + 1;
        for (std::size_t b = 0; b < packing.banks.size(); ++b) {
            const int growth = MissingColours(set, flags[b]);
            const bool fits = static_cast<int>(packing.banks[b].size()) + growth <= bankColours;
            if (fits && growth < leastGrowth) {
                chosen = static_cast<int>(b);
                leastGrowth = growth;
            }
        }
        // A new bank takes the set without a size test, so each set must itself hold at most
        // bankColours colours.
        if (chosen < 0) {
            chosen = static_cast<int>(packing.banks.size());
            packing.banks.emplace_back();
            flags.emplace_back();
        }
        for (const std::uint16_t colour : set) {
            if (flags[static_cast<std::size_t>(chosen)][colour]) continue;
            flags[static_cast<std::size_t>(chosen)][colour] = true;
            packing.banks[static_cast<std::size_t>(chosen)].push_back(colour);
        }
        packing.bankOfSet[s] = chosen;
    }
    return packing;
}

}  // namespace quil
