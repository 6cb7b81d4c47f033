// Differential fuzzing of Inflate against zlib's raw inflate, the control:
// on every stream zlib decodes completely within the output limit, Inflate
// must give the same bytes and InflateOK.
//
// Bit 3 of the first byte chooses where the stream comes from:
// - clear: the bytes after the 3 control bytes are the stream, as they are;
//   bit 0 sets the Deflate64 length switch (then zlib is no control) and
//   bits 1-2 how the expected size is picked;
// - set: the bytes after 5 control bytes are data that zlib compresses with
//   the level, strategy, window, memory level and flushes the control bytes
//   choose, and then one bit of the stream may be flipped. Nearly every
//   such stream is valid and most hold several blocks of every type, so the
//   block headers, code tables and back-references are all compared,
//   which random bytes seldom reach.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

#include "png/Inflate.h"

namespace {

class CountingReporter : public quil::MessageReporter {
public:
    void showMessage(const std::string&, const std::string&) override { ++count; }
    int count = 0;
};

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kRawControlBytes = 3;
constexpr std::size_t kCompressControlBytes = 5;
constexpr std::uint8_t kCompressMode = 1 << 3;
constexpr std::int64_t kLargestCompared = 1 << 22;

std::int32_t pickExpected(const std::uint8_t* control)
{
    switch ((control[0] >> 1) & 3) {
    case 0:
        return (control[1] | (control[2] << 8)) * 4 - 200;
    case 1:
        return std::numeric_limits<std::int32_t>::max();
    case 2:
        return std::numeric_limits<std::int32_t>::min();
    default:
        return 1 << 20;
    }
}

// zlib's output when it decodes the whole stream into at most limit bytes.
bool zlibDecodes(const Bytes& input, std::size_t limit, Bytes& output)
{
    output.assign(limit, 0);
    z_stream stream{};
    if (inflateInit2(&stream, -15) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = output.data();
    stream.avail_out = static_cast<uInt>(output.size());
    const int status = inflate(&stream, Z_FINISH);
    output.resize(stream.total_out);
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

constexpr int kStrategies[] = {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED};
// Flushes end a block early: stored empty blocks, aligned or not, and new
// code tables midway.
constexpr int kFlushes[] = {Z_NO_FLUSH, Z_NO_FLUSH, Z_NO_FLUSH, Z_NO_FLUSH,
                            Z_SYNC_FLUSH, Z_FULL_FLUSH, Z_PARTIAL_FLUSH, Z_BLOCK};

// control[1]: level and strategy; control[2]: window and memory level;
// control[3]: the flush after each piece and the piece length.
Bytes zlibCompresses(const std::uint8_t* control, const Bytes& data)
{
    z_stream stream{};
    const int level = control[1] % 10;
    const int strategy = kStrategies[(control[1] / 10) % std::size(kStrategies)];
    const int windowBits = 9 + control[2] % 7;
    const int memLevel = 1 + (control[2] / 7) % 9;
    if (deflateInit2(&stream, level, Z_DEFLATED, -windowBits, memLevel, strategy) != Z_OK)
        std::abort();
    const int flush = kFlushes[control[3] & 7];
    const std::size_t piece = flush == Z_NO_FLUSH ? data.size() + 1 : 1 + (control[3] >> 3) * 37;

    Bytes compressed;
    // Output is taken in chunks until deflate has room left, which means it
    // took all input and, at the end, wrote the final block.
    const auto drive = [&](int mode) {
        std::uint8_t chunk[4096];
        int status = Z_OK;
        do {
            stream.next_out = chunk;
            stream.avail_out = sizeof chunk;
            status = deflate(&stream, mode);
            compressed.insert(compressed.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
        } while (stream.avail_out == 0 || (mode == Z_FINISH && status == Z_OK));
        if (status == Z_STREAM_ERROR || (mode == Z_FINISH && status != Z_STREAM_END))
            std::abort();
    };
    for (std::size_t at = 0; at < data.size(); at += piece) {
        stream.next_in = const_cast<Bytef*>(data.data() + at);
        stream.avail_in = static_cast<uInt>(std::min(piece, data.size() - at));
        drive(flush);
    }
    stream.next_in = nullptr;
    stream.avail_in = 0;
    drive(Z_FINISH);
    deflateEnd(&stream);
    return compressed;
}

// control[4]: the bit to flip, as a fraction of the stream; 0 flips none.
void flipOneBit(std::uint8_t choice, Bytes& stream)
{
    if (choice == 0 || stream.empty())
        return;
    const std::size_t bit = (choice - 1) * stream.size() * 8 / 255;
    stream[bit / 8] ^= static_cast<std::uint8_t>(1u << (bit % 8));
}

// Runs Inflate twice on the stream, checks what holds for every stream, and
// returns the first result and output.
std::int32_t inflateChecked(const Bytes& input, std::int32_t expected, bool deflate64Lengths, Bytes& data)
{
    CountingReporter reporter;
    quil::Inflater inflater(&reporter);
    data = input;
    const std::int32_t result = inflater.Inflate(data, expected, deflate64Lengths);
    if (result != quil::InflateOK && result != quil::InflateFailed && result != quil::InflateLengthMismatch)
        std::abort();
    if (reporter.count > 1 || (reporter.count == 1 && data != input) ||
        inflater.keptCompressedInput() != (reporter.count == 1))
        std::abort();
    const std::int64_t limit = std::max<std::int64_t>(0, std::int64_t{expected} + 100);
    if (reporter.count == 0 && static_cast<std::int64_t>(data.size()) > limit)
        std::abort();

    // A second stream on the same object must not depend on the first.
    Bytes again = input;
    if (inflater.Inflate(again, expected, deflate64Lengths) != result || again != data)
        std::abort();
    return result;
}

void compareWithZlib(const Bytes& input, std::int32_t expected, std::int32_t result, const Bytes& data)
{
    const std::int64_t limit = std::max<std::int64_t>(0, std::int64_t{expected} + 100);
    Bytes reference;
    if (limit <= kLargestCompared && zlibDecodes(input, static_cast<std::size_t>(limit), reference)) {
        if (result != quil::InflateOK || data != reference)
            std::abort();
    }
}

void fuzzRawStream(const std::uint8_t* bytes, std::size_t size)
{
    const bool deflate64Lengths = (bytes[0] & 1) != 0;
    const std::int32_t expected = pickExpected(bytes);
    const Bytes input(bytes + kRawControlBytes, bytes + size);
    Bytes data;
    const std::int32_t result = inflateChecked(input, expected, deflate64Lengths, data);
    if (!deflate64Lengths)
        compareWithZlib(input, expected, result, data);
}

void fuzzCompressedData(const std::uint8_t* bytes, std::size_t size)
{
    const Bytes original(bytes + kCompressControlBytes, bytes + size);
    Bytes stream = zlibCompresses(bytes, original);
    const bool flipped = bytes[4] != 0;
    flipOneBit(bytes[4], stream);
    const auto expected = static_cast<std::int32_t>(original.size());
    Bytes data;
    const std::int32_t result = inflateChecked(stream, expected, false, data);
    if (!flipped && (result != quil::InflateOK || data != original))
        std::abort();
    compareWithZlib(stream, expected, result, data);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size >= kCompressControlBytes && (bytes[0] & kCompressMode) != 0) {
        fuzzCompressedData(bytes, size);
    } else if (size >= kRawControlBytes) {
        fuzzRawStream(bytes, size);
    }
    return 0;
}
