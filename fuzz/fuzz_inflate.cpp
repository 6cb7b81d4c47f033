// Feeds arbitrary raw deflate streams to Inflate. The first byte chooses the
// Deflate64 length switch and how the expected size is picked; without the
// switch, whatever zlib decodes completely within the output limit must
// come out byte for byte the same.
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "png/Inflate.h"

namespace {

class CountingReporter : public quil::MessageReporter {
public:
    void showMessage(const std::string&, const std::string&) override { ++count; }
    int count = 0;
};

constexpr std::size_t kControlBytes = 3;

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
bool zlibDecodes(const std::vector<std::uint8_t>& input, std::size_t limit,
                 std::vector<std::uint8_t>& output)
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size < kControlBytes)
        return 0;
    const bool deflate64Lengths = (bytes[0] & 1) != 0;
    const std::int32_t expected = pickExpected(bytes);
    const std::vector<std::uint8_t> input(bytes + kControlBytes, bytes + size);

    CountingReporter reporter;
    quil::Inflater inflater(&reporter);
    std::vector<std::uint8_t> data = input;
    const std::int32_t result = inflater.Inflate(data, expected, deflate64Lengths);
    if (result != quil::InflateOK && result != quil::InflateFailed &&
        result != quil::InflateLengthMismatch)
        std::abort();
    if (reporter.count > 1 || (reporter.count == 1 && data != input) ||
        inflater.keptCompressedInput() != (reporter.count == 1))
        std::abort();
    const std::int64_t limit = std::max<std::int64_t>(0, std::int64_t{expected} + 100);
    if (reporter.count == 0 && static_cast<std::int64_t>(data.size()) > limit)
        std::abort();

    // A second stream on the same object must not depend on the first.
    std::vector<std::uint8_t> again = input;
    if (inflater.Inflate(again, expected, deflate64Lengths) != result || again != data)
        std::abort();

    constexpr std::int64_t kLargestCompared = 1 << 22;
    std::vector<std::uint8_t> reference;
    if (!deflate64Lengths && limit <= kLargestCompared &&
        zlibDecodes(input, static_cast<std::size_t>(limit), reference)) {
        if (result != quil::InflateOK || data != reference)
            std::abort();
    }
    return 0;
}
