#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quil {

// Colour sets (each sorted, without the transparent colour) packed into
// banks of at most `bankColours` colours: largest set first, each into the
// bank that already holds all of it, else the one it grows least, else a
// new bank.
struct BankPacking {
    std::vector<int> bankOfSet;
    std::vector<std::vector<std::uint16_t>> banks;  // colours in the order they joined
};

BankPacking PackColourSets(const std::vector<std::vector<std::uint16_t>>& sets, int bankColours);

}  // namespace quil
