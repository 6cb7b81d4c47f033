#pragma once

#include <cstdint>
#include <vector>

namespace quil::test {

// Canonical Huffman codes for a list of code lengths, as a deflate encoder
// assigns them (codes most significant bit first).
struct DeflateCode {
    explicit DeflateCode(const std::vector<std::uint8_t>& lengths);
    std::vector<std::uint8_t> lengths;
    std::vector<std::uint32_t> codes;
};

// One code-length symbol of a dynamic block header, with the value of its
// extra bits for the repeat symbols 16, 17 and 18.
struct CodeLengthSymbol {
    unsigned symbol;
    unsigned extra = 0;
};

// Writes deflate bit streams by hand, for streams no encoder would write.
class DeflateWriter {
public:
    // Writes the low `count` bits of value, least significant first.
    void bits(std::uint32_t value, unsigned count);
    // Writes a Huffman code, most significant bit first.
    void code(std::uint32_t code, unsigned length);
    void symbol(const DeflateCode& code, unsigned symbol);
    void blockHeader(bool final, unsigned type);
    void alignToByte();
    void byte(std::uint8_t value);

    // A whole stored block; nlen defaults to the complement of the length.
    void storedBlock(bool final, const std::vector<std::uint8_t>& data);
    void storedBlock(bool final, const std::vector<std::uint8_t>& data, std::uint16_t nlen);

    // Symbols of the fixed codes.
    void fixedLiteralLength(unsigned symbol);
    void fixedDistance(unsigned code);

    // The header of a dynamic block after its block header: the counts, a
    // complete code-length code and the code-length symbols as given.
    void dynamicHeader(unsigned literalCount, unsigned distanceCount,
                       const std::vector<CodeLengthSymbol>& symbols);
    // The same for plain lengths, one code-length symbol each.
    void dynamicHeader(const std::vector<std::uint8_t>& literalLengths,
                       const std::vector<std::uint8_t>& distanceLengths);

    std::vector<std::uint8_t> finish();

private:
    std::vector<std::uint8_t> bytes_;
    std::uint32_t pending_ = 0;
    unsigned pendingCount_ = 0;
};

// Code lengths of the fixed literal/length code.
std::vector<std::uint8_t> fixedLiteralLengthLengths();

}  // namespace quil::test
