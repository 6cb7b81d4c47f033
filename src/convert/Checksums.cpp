/*
 * Computes CRC-32 with one table lookup per byte and Adler-32 as two running sums. Each function
 * takes the previous result, so data can be fed in consecutive pieces.
 */
#include "convert/Checksums.h"

#include <algorithm>
#include <array>

namespace quil {

namespace {

constexpr std::array<std::uint32_t, 256> CrcTable()
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Runs the eight bit steps of one byte value ahead of time, lowest bit first.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = CrcTable();
constexpr std::uint32_t kAdlerModulus = 65521;
// The most bytes whose sums cannot overflow 32 bits before the modulus.
constexpr std::size_t kAdlerRun = 5552;

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc)
{
    // Undoes the inversion made on return, so that calls chain; a start of 0 becomes all ones.
    crc = ~crc;
    for (const std::uint8_t b : bytes) crc = kCrcTable[(crc ^ b) & 0xff] ^ (crc >> 8);
    return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes, std::uint32_t adler)
{
    std::uint32_t a = adler & 0xffff;
    std::uint32_t b = adler >> 16;
    while (!bytes.empty()) {
        const std::size_t run = std::min(kAdlerRun, bytes.size());
        for (const std::uint8_t byte : bytes.first(run)) {
            a += byte;
            b += a;
        }
        // Both sums must be below the modulus again before the next run, or the run length no
        // longer rules out overflow.
        a %= kAdlerModulus;
        b %= kAdlerModulus;
        bytes = bytes.subspan(run);
    }
    return (b << 16) | a;
}

}  // namespace quil
