#include "InflateHuffmanBlock.h"

#include <array>
#include <bit>
#include <cstring>

#include "InflateSymbols.h"

// x86-64 processors with BMI1 and BMI2 get a build of the fast loop of their
// own, chosen when the first block is decoded; a build for the tests of the
// portable loop leaves it out.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(QUIL_INFLATE_PORTABLE_ONLY)
#define QUIL_INFLATE_BMI2 1
#else
#define QUIL_INFLATE_BMI2 0
#endif

namespace quil {

// Words are read and written as little-endian numbers.
static_assert(std::endian::native == std::endian::little);

namespace {

using Table = HuffmanDecodeTable;

// A fast match copy writes its first 32 bytes whole, and a short period's
// two chunks reach 32 bytes past a point before the match's end: at most 31
// bytes past it in all.
constexpr std::size_t kMatchOvershoot = 32 - 1;

// The fast loop runs while the word refills of a pass, and three literals or
// the longest match with its overshoot, fit without any further check. Each
// refill loads 8 bytes and moves the cursor at most 7; the first pass makes
// three refills, the others two.
constexpr std::size_t kFastInputMargin = 3 * 7 + 8;
constexpr std::size_t kFastOutputMargin = 3 + 258 + kMatchOvershoot;

std::uint32_t extraValue(const InflateBitReader& reader, std::uint32_t entry)
{
    const unsigned extra = Table::extraBits(entry);
    const auto bits = reader.bits() >> Table::codeLength(entry);
    return Table::value(entry) + static_cast<std::uint32_t>(bits & ((std::uint64_t{1} << extra) - 1));
}

void consumeWithExtra(InflateBitReader& reader, std::uint32_t entry)
{
    reader.consume(Table::totalBits(entry));
}

void store64(std::uint8_t* to, std::uint64_t word) { std::memcpy(to, &word, sizeof word); }

std::uint64_t load64(const std::uint8_t* from)
{
    std::uint64_t word;
    std::memcpy(&word, from, sizeof word);
    return word;
}

// From this distance on, a long match's source is read 16 bytes at a time.
constexpr std::uint32_t kFarDistance = 512;

void copy16(std::uint8_t* to, const std::uint8_t* from)
{
    std::uint8_t chunk[16];
    std::memcpy(chunk, from, sizeof chunk);
    std::memcpy(to, chunk, sizeof chunk);
}

void store16(std::uint8_t* to, const std::uint8_t (&chunk)[16]) { std::memcpy(to, chunk, sizeof chunk); }

// Distances below this repeat a pattern short enough for two chunks to hold.
constexpr std::uint32_t kShortPeriod = 32;

struct PeriodSteps {
    std::uint8_t back;    // the first multiple of the distance of at least 32
    std::uint8_t stride;  // the last multiple of the distance of at most 32
};

constexpr std::array<PeriodSteps, kShortPeriod> makePeriodSteps()
{
    std::array<PeriodSteps, kShortPeriod> steps{};
    for (std::uint32_t d = 1; d < kShortPeriod; ++d)
        steps[d] = {static_cast<std::uint8_t>((kShortPeriod + d - 1) / d * d),
                    static_cast<std::uint8_t>(kShortPeriod / d * d)};
    return steps;
}

constexpr auto kPeriodSteps = makePeriodSteps();

// The rest of a match longer than its first 32 bytes, whose distance is
// short: the output repeats with that period, so the same 32 bytes of it
// are stored again at every multiple of it up to 32, with no load of a byte
// just stored.
void repeatShortPeriod(std::uint8_t* to, const std::uint8_t* stop, std::uint32_t distance)
{
    const PeriodSteps steps = kPeriodSteps[distance];
    std::uint8_t low[16], high[16];
    std::memcpy(low, to - steps.back, sizeof low);
    std::memcpy(high, to - steps.back + 16, sizeof high);
    do {
        store16(to, low);
        store16(to + 16, high);
        to += steps.stride;
    } while (to < stop);
}

// The rest of a match longer than its first words, 16 bytes at a time. A far
// source was written long enough ago that one wide load of it does not wait
// for the stores that wrote it; a near one is read a word at a time. Only
// long matches ask how far, so that the question costs short ones nothing.
void copyMatchTail(std::uint8_t* to, const std::uint8_t* from, const std::uint8_t* stop,
                   std::uint32_t distance)
{
    if (distance >= kFarDistance) {
        do {
            copy16(to, from);
            to += 16;
            from += 16;
        } while (to < stop);
        return;
    }
    if (distance < kShortPeriod) {
        repeatShortPeriod(to, stop, distance);
        return;
    }
    do {
        store64(to, load64(from));
        store64(to + 8, load64(from + 8));
        to += 16;
        from += 16;
    } while (to < stop);
}

// A period under 8 bytes fits a word: its bytes, read as the low bytes of a
// word, are spread over the whole word by one multiplication, and the word is
// stored again at every multiple of the period up to 8.
struct NearPeriod {
    std::uint64_t mask;
    std::uint64_t spread;
    std::uint32_t step;
};

constexpr std::array<NearPeriod, 8> makeNearPeriods()
{
    std::array<NearPeriod, 8> periods{};
    for (std::uint32_t d = 1; d < 8; ++d) {
        std::uint64_t spread = 0;
        for (std::uint32_t shift = 0; shift < 64; shift += 8 * d)
            spread |= std::uint64_t{1} << shift;
        periods[d] = {(std::uint64_t{1} << (8 * d)) - 1, spread, 8 / d * d};
    }
    return periods;
}

constexpr auto kNearPeriods = makeNearPeriods();

// Copies a match of `length` bytes from `distance` back; may write up to
// kMatchOvershoot bytes past its end. Most matches are short, so the first
// words are written unconditionally and the loop's exit seldom mispredicts.
[[gnu::always_inline]] inline void copyMatchFast(std::uint8_t* to, std::uint32_t distance, std::uint32_t length)
{
    std::uint8_t* const stop = to + length;
    if (distance >= 8) {
        // Word by word: each word read lies wholly before the word being
        // written, and a word just written by byte stores is read whole.
        const std::uint8_t* from = to - distance;
        store64(to, load64(from));
        store64(to + 8, load64(from + 8));
        store64(to + 16, load64(from + 16));
        store64(to + 24, load64(from + 24));
        to += 32;
        from += 32;
        if (to < stop)
            copyMatchTail(to, from, stop, distance);
    } else {
        const NearPeriod& period = kNearPeriods[distance];
        const std::uint64_t word = (load64(to - distance) & period.mask) * period.spread;
        store64(to, word);
        to += period.step;
        store64(to, word);
        to += period.step;
        while (to < stop) {
            store64(to, word);
            to += period.step;
        }
    }
}

std::uint32_t lookupLiteralLength(const std::uint32_t* entries, std::uint64_t bits)
{
    return Table::lookup<kLiteralLengthRootBits>(entries, bits);
}

std::uint32_t lookupDistance(const std::uint32_t* entries, std::uint64_t bits)
{
    return Table::lookup<kDistanceRootBits>(entries, bits);
}

// The base value of a length or distance entry plus its extra bits, read
// from the buffer as it stood before the entry's bits were dropped. Such an
// entry has no kind flags, so its code length shifts without a mask beyond
// the one every shift by a register makes. The mask is written as the
// and-not of a shifted all-ones word, a form the BMI build computes in one
// instruction.
std::uint32_t valueWithExtra(std::uint32_t entry, std::uint64_t before)
{
    const std::uint64_t taken = before & ~(~std::uint64_t{0} << (entry & 63));
    return Table::value(entry) + static_cast<std::uint32_t>(taken >> ((entry >> 8) & 63));
}

enum class FastEnd { NearAnEnd, EndOfBlock, BadData };

// Decodes while input and output are far from their ends, with no check
// but the distance's. Each pass starts just after a refill, with the
// main-table entry of the next code looked up, so that the lookup's latency
// overlaps the previous copy. A refill loads a whole word: the buffer then
// holds 64 bits of input, of which 56 or more are counted, and the bits above
// the count are the input's next ones. A pass refills at most twice and
// writes at most three literals, or two and a match with its overshoot.
//
// Only the low byte of bitCount counts: each entry's low byte is the number
// of bits it takes, so the whole entry is subtracted (a borrow never leaves
// the low byte while the buffer holds those bits).
[[gnu::always_inline]] inline FastEnd decodeFastLoop(InflateBitReader& reader, std::uint8_t*& outCursor,
                                                     std::uint8_t* outBegin, std::uint8_t* outEnd,
                                                     const std::uint32_t* literalLengths,
                                                     const std::uint32_t* distances)
{
    std::uint8_t* out = outCursor;
    if (reader.bytesLeft() < kFastInputMargin || static_cast<std::size_t>(outEnd - out) < kFastOutputMargin)
        return FastEnd::NearAnEnd;
    const std::uint8_t* const inLimit = reader.end() - kFastInputMargin;
    std::uint8_t* const outLimit = outEnd - kFastOutputMargin;
    const InflateBitReader::Words start = reader.words();
    const std::uint8_t* next = start.next;
    std::uint64_t buffer = start.buffer;
    unsigned bitCount = start.bitCount;
    constexpr std::uint64_t kMainMask = (1u << kLiteralLengthRootBits) - 1;
    constexpr std::uint64_t kDistanceMask = (1u << kDistanceRootBits) - 1;

    const auto refill = [&] {
        std::uint64_t word;
        std::memcpy(&word, next, sizeof word);
        const unsigned count = bitCount & 0xFF;
        buffer |= word << count;
        next += (63 - count) >> 3;
        bitCount |= 56;
    };
    const auto drop = [&](std::uint32_t entry) {
        buffer >>= entry & 63;
        bitCount -= entry;
    };
    const auto subEntry = [&](const std::uint32_t* entries, unsigned rootBits, std::uint32_t pointer) {
        const std::uint64_t index = (buffer >> rootBits) & ((1u << Table::subTableBits(pointer)) - 1);
        return entries[Table::value(pointer) + index];
    };
    const auto finish = [&](FastEnd end) {
        reader.setWords({next, buffer, bitCount & 0xFF});
        outCursor = out;
        return end;
    };

    refill();
    std::uint32_t entry = literalLengths[buffer & kMainMask];
    do {
        // Every entry's bits are dropped as soon as it is looked up, before
        // its kind is known: a sub-table pointer or a missing code takes none,
        // and `before` keeps the bits a length's or distance's extra bits
        // are read from.
        std::uint64_t before = buffer;
        drop(entry);
        std::uint32_t distanceEntry;
        if (entry & Table::kLiteral) {
            // Three literals of at most 11 bits and the next lookup fit in
            // the 56 counted bits.
            *out++ = static_cast<std::uint8_t>(Table::value(entry));
            entry = literalLengths[buffer & kMainMask];
            before = buffer;
            drop(entry);
            if (entry & Table::kLiteral) {
                *out++ = static_cast<std::uint8_t>(Table::value(entry));
                entry = literalLengths[buffer & kMainMask];
                before = buffer;
                drop(entry);
                if (entry & Table::kLiteral) {
                    *out++ = static_cast<std::uint8_t>(Table::value(entry));
                    entry = literalLengths[buffer & kMainMask];
                    refill();
                    continue;
                }
            }
            // One or two literals and a length of the main table take at
            // most 11 + 11 + 16 of the 64 bits, which leaves the distance
            // lookup its 10 before the refill that the match needs.
            distanceEntry = distances[buffer & kDistanceMask];
            refill();
        } else {
            distanceEntry = distances[buffer & kDistanceMask];
        }
        if (entry & Table::kExceptional) {
            if (!(entry & Table::kSubTable))
                return finish(entry & Table::kEndOfBlock ? FastEnd::EndOfBlock : FastEnd::BadData);
            entry = subEntry(literalLengths, kLiteralLengthRootBits, entry);
            before = buffer;
            drop(entry);
            if (entry & Table::kLiteral) {
                *out++ = static_cast<std::uint8_t>(Table::value(entry));
                entry = literalLengths[buffer & kMainMask];
                refill();
                continue;
            }
            if (entry & Table::kExceptional)
                return finish(entry & Table::kEndOfBlock ? FastEnd::EndOfBlock : FastEnd::BadData);
            distanceEntry = distances[buffer & kDistanceMask];
        }
        // Since the last refill, a length with its extra bits has taken at
        // most 15 + 5 = 20 of the 64 bits; a distance takes at most
        // 15 + 14 = 29 more, and the next lookup reads 11: 60 in all, with at
        // least 56 - 49 counted.
        const std::uint32_t length = valueWithExtra(entry, before);
        // A missing distance code reads as distance 0, which the one range
        // check below refuses along with distances reaching before the output.
        if (distanceEntry & Table::kSubTable)
            distanceEntry = subEntry(distances, kDistanceRootBits, distanceEntry);
        before = buffer;
        drop(distanceEntry);
        const std::uint32_t distance = valueWithExtra(distanceEntry, before);
        entry = literalLengths[buffer & kMainMask];
        refill();
        if (std::size_t{distance} - 1 >= static_cast<std::size_t>(out - outBegin)) {
            if (length == 0 && !(distanceEntry & Table::kNoCode))
                continue;
            return finish(FastEnd::BadData);
        }
        copyMatchFast(out, distance, length);
        out += length;
    } while (next <= inLimit && out <= outLimit);
    return finish(FastEnd::NearAnEnd);
}

using FastDecoder = FastEnd (*)(InflateBitReader&, std::uint8_t*&, std::uint8_t*, std::uint8_t*,
                                const std::uint32_t*, const std::uint32_t*);

FastEnd decodeFastPortable(InflateBitReader& reader, std::uint8_t*& out, std::uint8_t* outBegin,
                           std::uint8_t* outEnd, const std::uint32_t* literalLengths,
                           const std::uint32_t* distances)
{
    return decodeFastLoop(reader, out, outBegin, outEnd, literalLengths, distances);
}

#if QUIL_INFLATE_BMI2
// The same loop built for processors with BMI1 and BMI2, whose shifts by a
// register, low-bit extracts and and-nots take one instruction each; the
// code is the same C++, only the compiler's choice of instructions differs.
[[gnu::target("bmi,bmi2")]] FastEnd decodeFastBmi2(InflateBitReader& reader, std::uint8_t*& out,
                                               std::uint8_t* outBegin, std::uint8_t* outEnd,
                                               const std::uint32_t* literalLengths,
                                               const std::uint32_t* distances)
{
    return decodeFastLoop(reader, out, outBegin, outEnd, literalLengths, distances);
}
#endif

FastDecoder fastestDecoderHere()
{
#if QUIL_INFLATE_BMI2
    __builtin_cpu_init();
    if (__builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2"))
        return decodeFastBmi2;
#endif
    return decodeFastPortable;
}

}  // namespace

BlockEnd decodeHuffmanBlock(InflateBitReader& reader, InflateOutput& output,
                            const HuffmanDecodeTable& literalLengthTable,
                            const HuffmanDecodeTable& distanceTable, bool deflate64Lengths)
{
    // Local copies stay in registers across the byte stores to the output.
    InflateBitReader bits = reader;
    const std::uint32_t* const literalLengths = literalLengthTable.entries();
    const std::uint32_t* const distances = distanceTable.entries();
    std::uint8_t* out = output.cursor();
    const auto finish = [&](BlockEnd end) {
        reader = bits;
        output.moveCursorTo(out);
        return end;
    };

    static const FastDecoder decodeFast = fastestDecoderHere();
    for (;;) {
        if (!deflate64Lengths) {
            const FastEnd end =
                decodeFast(bits, out, output.begin(), output.bufferEnd(), literalLengths, distances);
            if (end == FastEnd::EndOfBlock)
                return finish(BlockEnd::EndOfBlock);
            if (end == FastEnd::BadData)
                return finish(BlockEnd::BadData);
        }

        // Checked step: one symbol, every bit and byte accounted for.
        output.moveCursorTo(out);
        bits.refill();
        const std::uint32_t entry = lookupLiteralLength(literalLengths, bits.bits());
        if (entry & Table::kLiteral) {
            bits.consume(Table::codeLength(entry));
            if (bits.overran())
                return finish(BlockEnd::BadData);
            if (!output.put(static_cast<std::uint8_t>(Table::value(entry))))
                return finish(BlockEnd::OutputFull);
            out = output.cursor();
            continue;
        }
        if (entry & Table::kExceptional) {
            bits.consume(Table::codeLength(entry));
            if (bits.overran() || (entry & Table::kNoCode))
                return finish(BlockEnd::BadData);
            return finish(BlockEnd::EndOfBlock);
        }
        std::uint32_t length = extraValue(bits, entry);
        consumeWithExtra(bits, entry);
        if (deflate64Lengths && length == 258) {
            bits.refill();
            length = bits.take(16) + 3;
        }
        bits.refill();
        const std::uint32_t distanceEntry = lookupDistance(distances, bits.bits());
        if (distanceEntry & Table::kNoCode)
            return finish(BlockEnd::BadData);
        const std::uint32_t distance = extraValue(bits, distanceEntry);
        consumeWithExtra(bits, distanceEntry);
        if (bits.overran())
            return finish(BlockEnd::BadData);
        if (distance > output.written()) {
            if (length == 0)
                continue;
            return finish(BlockEnd::BadData);
        }
        const std::size_t room = output.roomToLimit();
        const std::size_t copied = length <= room ? length : room;
        output.makeRoom(copied);
        std::uint8_t* to = output.cursor();
        const std::uint8_t* from = to - distance;
        for (std::size_t i = 0; i < copied; ++i)
            to[i] = from[i];
        out = to + copied;
        if (copied < length)
            return finish(BlockEnd::OutputFull);
    }
}

}  // namespace quil
