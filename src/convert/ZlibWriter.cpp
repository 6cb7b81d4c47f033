/*
 * Compresses bytes into a zlib stream holding one deflate block with fixed Huffman codes. At each
 * position the main loop looks for an earlier copy through hash chains of three-byte sequences,
 * then writes either a match or a single literal. Every position passed is entered in the chains,
 * so later data can refer to it. BitWriter packs the symbols into bytes and must be flushed before
 * the checksum is appended.
 */
#include "convert/ZlibWriter.h"

#include "convert/Checksums.h"

#include <algorithm>
#include <array>

namespace quil {

namespace {

constexpr std::size_t kShortest = 3;
constexpr std::size_t kLongest = 258;
constexpr std::size_t kWindow = 32768;
// Bounds the search at each position: a higher number may find longer matches but takes more time
// on repetitive data.
constexpr int kChainSteps = 32;
constexpr int kHashBits = 15;
constexpr std::int32_t kNone = -1;

// Entry k belongs to symbol 257 + k: the smallest length it covers, with the count of extra bits
// in the table below. Both must stay sorted and in step, as Match searches the bases. Length 258
// has its own symbol without extra bits.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                        31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                        2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                          33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                          1025, 1537, 2049, 3073, 4097, 6145,  8193,  12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                          6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Deflate's bits go out lowest first; its Huffman codes highest bit first.
class BitWriter {
public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    void bits(std::uint32_t value, int count)
    {
        // Fewer than 8 bits are waiting between calls, so the 64-bit buffer has room for any
        // 32-bit value.
        buffer_ |= std::uint64_t{value} << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            out_.push_back(static_cast<std::uint8_t>(buffer_));
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }
    void code(std::uint32_t code, int length)
    {
        std::uint32_t reversed = 0;
        // Reverses the code so that bits sends its highest bit first: 110 becomes 011.
        for (int k = 0; k < length; ++k) reversed |= ((code >> k) & 1u) << (length - 1 - k);
        bits(reversed, length);
    }
    void flush()
    {
        if (filled_ > 0) bits(0, 8 - filled_);
    }

private:
    std::vector<std::uint8_t>& out_;
    std::uint64_t buffer_ = 0;
    int filled_ = 0;
};

void FixedSymbol(BitWriter& writer, unsigned symbol)
{
    // The four ranges are deflate's fixed code, which the decoder knows without a table. Literal
    // 65 becomes 0x30 + 65 = 0x71 in 8 bits.
    if (symbol < 144) writer.code(0x30 + symbol, 8);
    else if (symbol < 256) writer.code(0x190 + symbol - 144, 9);
    else if (symbol < 280) writer.code(symbol - 256, 7);
    else writer.code(0xc0 + symbol - 280, 8);
}

void Match(BitWriter& writer, std::size_t length, std::size_t distance)
{
    // Finds the last base not above the length. Length 20 falls under base 19 at index 12, giving
    // symbol 269 and the remainder 1 in two extra bits.
    const auto lengthCode = static_cast<std::size_t>(
        std::upper_bound(kLengthBase.begin(), kLengthBase.end(), length) - kLengthBase.begin() - 1);
    FixedSymbol(writer, 257 + static_cast<unsigned>(lengthCode));
    writer.bits(static_cast<std::uint32_t>(length - kLengthBase[lengthCode]), kLengthExtra[lengthCode]);
    const auto distanceCode = static_cast<std::size_t>(
        std::upper_bound(kDistanceBase.begin(), kDistanceBase.end(), distance) - kDistanceBase.begin() - 1);
    writer.code(static_cast<std::uint32_t>(distanceCode), 5);
    writer.bits(static_cast<std::uint32_t>(distance - kDistanceBase[distanceCode]), kDistanceExtra[distanceCode]);
}

// Reads three bytes, so callers must make sure that many remain.
std::uint32_t Hash(const std::uint8_t* at)
{
    const std::uint32_t key = at[0] | (std::uint32_t{at[1]} << 8) | (std::uint32_t{at[2]} << 16);
    return (key * 2654435761u) >> (32 - kHashBits);
}

}  // namespace

std::vector<std::uint8_t> ZlibCompress(std::span<const std::uint8_t> data)
{
    // The zlib header: deflate with a 32 KB window, the second byte making the pair, 0x7801, a
    // multiple of 31 as the format demands.
    std::vector<std::uint8_t> out = {0x78, 0x01};
    out.reserve(data.size() / 4 + 64);
    BitWriter writer(out);
    writer.bits(1, 1);  // the final block
    writer.bits(1, 2);  // fixed codes
    // head holds the newest position for each hash, and previous links each position to the one
    // before it with the same hash.
    std::vector<std::int32_t> head(std::size_t{1} << kHashBits, kNone);
    std::vector<std::int32_t> previous(data.size(), kNone);
    const auto insert = [&](std::size_t at) {
        if (at + kShortest > data.size()) return;
        const std::uint32_t hash = Hash(&data[at]);
        previous[at] = head[hash];
        head[hash] = static_cast<std::int32_t>(at);
    };
    std::size_t i = 0;
    while (i < data.size()) {
        std::size_t bestLength = 0, bestDistance = 0;
        if (i + kShortest <= data.size()) {
            const std::size_t most = std::min(kLongest, data.size() - i);
            std::int32_t candidate = head[Hash(&data[i])];
            for (int step = 0; candidate != kNone && step < kChainSteps; ++step) {
                const std::size_t distance = i - static_cast<std::size_t>(candidate);
                // Chains run from newest to oldest, so all further candidates would be too far
                // away as well.
                if (distance > kWindow) break;
                // Equal hashes do not prove equal bytes, so the bytes are compared from the start.
                // The copy may overlap the current position: in a run of one byte, distance 1
                // matches up to 258 bytes.
                std::size_t length = 0;
                while (length < most && data[static_cast<std::size_t>(candidate) + length] == data[i + length]) ++length;
                // Only a longer match replaces the best, so among equals the nearest stays, which
                // never needs more distance bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == most) break;
                }
                candidate = previous[static_cast<std::size_t>(candidate)];
            }
        }
        if (bestLength >= kShortest) {
            Match(writer, bestLength, bestDistance);
            for (std::size_t k = 0; k < bestLength; ++k) insert(i + k);
            i += bestLength;
        } else {
            FixedSymbol(writer, data[i]);
            insert(i);
            ++i;
        }
    }
    // Symbol 256 ends the block; the flush then fills the last byte with zero bits.
    FixedSymbol(writer, 256);
    writer.flush();
    const std::uint32_t adler = Adler32(data);
    // The checksum covers the uncompressed data and goes highest byte first, unlike the bits
    // before it.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(adler >> shift));
    return out;
}

}  // namespace quil
