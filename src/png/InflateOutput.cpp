/*
 * Holds the output of an inflate call in a buffer that starts at a size guessed from the input and
 * grows towards the limit when a write needs room.
 */
#include "InflateOutput.h"

#include <algorithm>
#include <limits>

#include "InflateSymbols.h"

namespace quil {

namespace {

constexpr std::size_t kSlack = 1024;

std::size_t initialSize(std::size_t limit, std::size_t inputSize)
{
    // Tested by division, since the product below could wrap round for a huge input.
    if (inputSize > (std::numeric_limits<std::size_t>::max() - kSlack) / kMaxDeflateExpansion)
        return limit;
    return std::min(limit, inputSize * kMaxDeflateExpansion + kSlack);
}

}  // namespace

InflateOutput::InflateOutput(std::size_t limit, std::size_t inputSize)
    : limit_(limit), bytes_(initialSize(limit, inputSize))
{
}

void InflateOutput::makeRoom(std::size_t n)
{
    const std::size_t free = bytes_.size() - written_;
    if (n <= free)
        return;
    // Comparing with half the limit keeps the doubling from overflowing. A full buffer of 1024
    // bytes asked for 2000 more grows to 3024, not 2048.
    const std::size_t doubled = bytes_.size() <= limit_ / 2 ? bytes_.size() * 2 : limit_;
    bytes_.resize(std::max(written_ + n, std::min(doubled, limit_)));
}

bool InflateOutput::put(std::uint8_t byte)
{
    if (written_ == limit_)
        return false;
    makeRoom(1);
    bytes_[written_++] = byte;
    return true;
}

ByteBuffer InflateOutput::release()
{
    bytes_.resize(written_);
    return std::move(bytes_);
}

}  // namespace quil
