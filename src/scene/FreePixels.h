#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace quil {

// The pixels of a screen row that no layer has drawn yet, one bit each, so
// that a layer behind others looks only at the pixels they left.
class FreePixels {
public:
    // Every pixel of a row this wide is free.
    void reset(int width)
    {
        const auto whole = static_cast<std::size_t>(width) / 64;
        words_.assign(whole + 2, 0);
        std::fill_n(words_.begin(), whole, ~std::uint64_t{0});
        words_[whole] = (std::uint64_t{1} << (width % 64)) - 1;
    }

    bool any() const
    {
        return std::any_of(words_.begin(), words_.end(), [](std::uint64_t word) { return word != 0; });
    }

    // The free pixels among `count` (at most 32) from `offset`, bit i for
    // pixel offset + i.
    std::uint32_t among(int offset, int count) const
    {
        const auto word = static_cast<std::size_t>(offset) / 64;
        const int shift = offset % 64;
        std::uint64_t bits = words_[word] >> shift;
        if (shift + count > 64)
            bits |= words_[word + 1] << (64 - shift);
        return static_cast<std::uint32_t>(bits & ((std::uint64_t{1} << count) - 1));
    }

    // These pixels (bit i for offset + i) are drawn.
    void draw(int offset, std::uint32_t pixels)
    {
        const auto word = static_cast<std::size_t>(offset) / 64;
        const int shift = offset % 64;
        words_[word] &= ~(std::uint64_t{pixels} << shift);
        if (shift > 32)
            words_[word + 1] &= ~(std::uint64_t{pixels} >> (64 - shift));
    }

private:
    std::vector<std::uint64_t> words_;
};

}  // namespace quil
