/*
 * Converts numbers to and from binary and hexadecimal texts, and reads a stretch of a file as
 * hexadecimal. Digits are produced lowest first and reversed at the end. Parsing reports no
 * errors: a character that is no digit counts as zero in a binary text and ends the reading of a
 * hexadecimal one. No state is kept, so calls need no order; where a fixed number of digits is
 * needed, the result goes through FixWidth.
 */
#include "HexFunctions.h"

#include "files/RegularFile.h"

#include <algorithm>
#include <span>
#include <vector>

namespace quil {

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr std::size_t kBitsInNumber = 32;

void AppendByteHex(std::string& text, std::uint8_t byte)
{
    text += kHexDigits[byte >> 4];
    text += kHexDigits[byte & 0x0F];
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The bytes of [offset, offset + count) that the file holds; shorter (or
// empty) when the file ends early, is no regular file or cannot be read.
std::vector<std::uint8_t> ReadAvailableBytes(const std::string& path, std::int32_t offset,
                                             std::int32_t count)
{
    std::vector<std::uint8_t> bytes;
    // A negative offset has to be turned away before the cast below, which would make a huge
    // unsigned position of it.
    if (offset < 0) return bytes;
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file) return bytes;
    bytes.resize(static_cast<std::size_t>(count));
    const std::optional<std::size_t> read = file->ReadAt(static_cast<std::uint64_t>(offset), bytes);
    // A failed read leaves nothing, and a short one drops the zero bytes that were never filled.
    bytes.resize(read.value_or(0));
    return bytes;
}

}  // namespace

std::int32_t BinToDec(std::string_view bits)
{
    std::uint32_t value = 0;
    const std::size_t used = std::min(bits.size(), kBitsInNumber);
    for (std::size_t k = 0; k < used; ++k) {
        // Bit k comes from the k-th character from the right: "0101" sets bits 0 and 2, giving 5.
        if (bits[bits.size() - 1 - k] == '1') value |= std::uint32_t{1} << k;
    }
    return static_cast<std::int32_t>(value);
}

std::string DecToBin(std::int32_t n)
{
    // Unsigned, so that the shift brings in zeros and the loop also ends for a negative n.
    auto a = static_cast<std::uint32_t>(n);
    std::string text;
    do {
        text += static_cast<char>('0' + (a & 1U));
        a >>= 1;
    } while (a != 0);
    std::reverse(text.begin(), text.end());
    return text;
}

std::string SwapHexBytes(std::string_view hex)
{
    const std::string even = hex.size() % 2 == 0 ? std::string(hex) : "0" + std::string(hex);
    std::string swapped;
    swapped.reserve(even.size());
    // The even length lets the unsigned counter step down to exactly 0 without wrapping: "7AB"
    // becomes "07AB" and then "AB07".
    for (std::size_t pair = even.size(); pair >= 2; pair -= 2) {
        swapped.append(even, pair - 2, 2);
    }
    return swapped;
}

std::string ReadHexBytes(const std::string& path, std::int32_t offset, std::int32_t count)
{
    // This also keeps a negative count from reaching the casts to std::size_t.
    if (count < 1) return {};
    const std::vector<std::uint8_t> bytes = ReadAvailableBytes(path, offset, count);
    std::string text;
    text.reserve(2 * static_cast<std::size_t>(count));
    for (std::uint8_t byte : bytes) AppendByteHex(text, byte);
    // Adds "00" for each byte that was not read: a count of 3 with one byte 4F gives "4F0000".
    text.resize(2 * static_cast<std::size_t>(count), '0');
    return text;
}

std::string FixWidth(std::string_view text, std::size_t width)
{
    if (text.size() >= width) return std::string(text.substr(text.size() - width));
    return std::string(width - text.size(), '0') + std::string(text);
}

std::string ToHex(std::uint32_t value)
{
    std::string text;
    do {
        text += kHexDigits[value & 0x0F];
        value >>= 4;
    } while (value != 0);
    std::reverse(text.begin(), text.end());
    return text;
}

std::uint32_t HexToNumber(std::string_view hex)
{
    std::uint32_t value = 0;
    for (char c : hex) {
        const int digit = HexDigitValue(c);
        if (digit < 0) break;
        value = (value << 4) | static_cast<std::uint32_t>(digit);
    }
    return value;
}

}  // namespace quil
