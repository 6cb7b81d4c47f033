/*
 * Builds deflate streams bit by bit, including malformed ones. All output goes through bits(),
 * which collects a partial byte in pending_ and moves it to bytes_ once eight bits are in; Huffman
 * codes reach it through code(), one bit at a time. A caller writes a block header, then the
 * contents (storedBlock does both), and takes the bytes from finish().
 */
#include "DeflateWriter.h"

#include <array>

namespace quil::test {

namespace {

constexpr std::array<unsigned, 19> kCodeLengthOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5,
                                                    11, 4, 12, 3, 13, 2, 14, 1, 15};
// A complete code-length code: 0-15 take 5 bits, 16 two, 17 and 18 three.
const DeflateCode& codeLengthCode()
{
    // The lengths fill the code space exactly, 16/32 + 1/4 + 2/8 = 1, and each is below 8 so that
    // it fits the 3-bit fields of the dynamic header.
    static const DeflateCode code(
        {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 2, 3, 3});
    return code;
}
constexpr std::array<unsigned, 3> kRepeatExtraBits{2, 3, 7};

}  // namespace

DeflateCode::DeflateCode(const std::vector<std::uint8_t>& codeLengths)
    : lengths(codeLengths), codes(codeLengths.size())
{
    // Lengths index this array, so none may exceed 16.
    std::array<unsigned, 17> count{};
    for (std::uint8_t length : lengths)
        ++count[length];
    // Unused symbols must not count: they would shift the first code of length 1. With lengths 2,
    // 1, 3, 3 the first codes are 0, 10 and 110, so the symbols get 10, 0, 110 and 111.
    count[0] = 0;
    std::array<std::uint32_t, 17> next{};
    std::uint32_t code = 0;
    for (unsigned length = 1; length <= 16; ++length) {
        code = (code + count[length - 1]) << 1;
        next[length] = code;
    }
    for (std::size_t s = 0; s < lengths.size(); ++s)
        if (lengths[s] != 0)
            codes[s] = next[lengths[s]]++;
}

void DeflateWriter::bits(std::uint32_t value, unsigned count)
{
    for (unsigned i = 0; i < count; ++i) {
        pending_ |= ((value >> i) & 1u) << pendingCount_;
        if (++pendingCount_ == 8) {
            bytes_.push_back(static_cast<std::uint8_t>(pending_));
            pending_ = 0;
            pendingCount_ = 0;
        }
    }
}

void DeflateWriter::code(std::uint32_t code, unsigned length)
{
    for (unsigned i = length; i-- > 0;)
        bits((code >> i) & 1u, 1);
}

void DeflateWriter::symbol(const DeflateCode& huffman, unsigned symbol)
{
    code(huffman.codes.at(symbol), huffman.lengths.at(symbol));
}

void DeflateWriter::blockHeader(bool final, unsigned type)
{
    bits(final ? 1 : 0, 1);
    bits(type, 2);
}

void DeflateWriter::alignToByte()
{
    if (pendingCount_ != 0)
        bits(0, 8 - pendingCount_);
}

void DeflateWriter::byte(std::uint8_t value) { bits(value, 8); }

void DeflateWriter::storedBlock(bool final, const std::vector<std::uint8_t>& data)
{
    // Only the low 16 bits of the complement are kept: 5 bytes give 0xfffa.
    storedBlock(final, data, static_cast<std::uint16_t>(~data.size()));
}

void DeflateWriter::storedBlock(bool final, const std::vector<std::uint8_t>& data,
                                std::uint16_t nlen)
{
    blockHeader(final, 0);
    alignToByte();
    bits(static_cast<std::uint32_t>(data.size()), 16);
    bits(nlen, 16);
    for (std::uint8_t value : data)
        byte(value);
}

std::vector<std::uint8_t> fixedLiteralLengthLengths()
{
    std::vector<std::uint8_t> lengths(288, 8);
    for (unsigned s = 144; s < 256; ++s)
        lengths[s] = 9;
    for (unsigned s = 256; s < 280; ++s)
        lengths[s] = 7;
    return lengths;
}

void DeflateWriter::fixedLiteralLength(unsigned value)
{
    static const DeflateCode fixed(fixedLiteralLengthLengths());
    symbol(fixed, value);
}

// A fixed distance code is its own value in 5 bits, so no table is needed.
void DeflateWriter::fixedDistance(unsigned value) { code(value, 5); }

void DeflateWriter::dynamicHeader(unsigned literalCount, unsigned distanceCount,
                                  const std::vector<CodeLengthSymbol>& symbols)
{
    // Both counts are stored less their minimum, so literalCount must be at least 257 and
    // distanceCount at least 1, or the subtraction wraps.
    bits(literalCount - 257, 5);
    bits(distanceCount - 1, 5);
    bits(19 - 4, 4);
    for (unsigned position : kCodeLengthOrder)
        bits(codeLengthCode().lengths[position], 3);
    for (const CodeLengthSymbol& s : symbols) {
        symbol(codeLengthCode(), s.symbol);
        if (s.symbol >= 16)
            bits(s.extra, kRepeatExtraBits[s.symbol - 16]);
    }
}

void DeflateWriter::dynamicHeader(const std::vector<std::uint8_t>& literalLengths,
                                  const std::vector<std::uint8_t>& distanceLengths)
{
    // Each length stands for itself, so it must not exceed 15; 16 to 18 would be written as repeat
    // symbols.
    std::vector<CodeLengthSymbol> symbols;
    for (std::uint8_t length : literalLengths)
        symbols.push_back({length});
    for (std::uint8_t length : distanceLengths)
        symbols.push_back({length});
    dynamicHeader(static_cast<unsigned>(literalLengths.size()),
                  static_cast<unsigned>(distanceLengths.size()), symbols);
}

std::vector<std::uint8_t> DeflateWriter::finish()
{
    alignToByte();
    return bytes_;
}

}  // namespace quil::test
