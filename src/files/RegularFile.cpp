#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <new>
#include <utility>

namespace quil {

namespace {

constexpr std::size_t kReadChunk = std::size_t{64} << 10;
// The stated length is only a hint; no more than this is taken on its word.
constexpr std::size_t kReserveLimit = std::size_t{64} << 20;

bool IsRegular(const struct stat& status)
{
    return S_ISREG(status.st_mode);
}

}  // namespace

std::optional<RegularFile> RegularFile::Open(const std::string& path)
{
    // Examined before the open, so that no device is ever opened (opening
    // some has effects of its own); examined again after it, because the
    // path may name something else by then.
    struct stat named {};
    if (path.empty() || ::stat(path.c_str(), &named) != 0 || !IsRegular(named)) return std::nullopt;
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !IsRegular(opened)) {
        ::close(descriptor);
        return std::nullopt;
    }
    return RegularFile(descriptor, static_cast<std::int64_t>(opened.st_size));
}

RegularFile::RegularFile(int descriptor, std::int64_t statedLength)
    : descriptor_(descriptor), statedLength_(statedLength)
{
}

RegularFile::RegularFile(RegularFile&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), statedLength_(other.statedLength_)
{
}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept
{
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        statedLength_ = other.statedLength_;
    }
    return *this;
}

RegularFile::~RegularFile()
{
    if (descriptor_ >= 0) ::close(descriptor_);
}

std::optional<std::size_t> RegularFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const
{
    std::size_t done = 0;
    while (done < out.size()) {
        const std::uint64_t position = offset + done;
        // No file reaches that far.
        if (position < offset || position > static_cast<std::uint64_t>(INT64_MAX)) break;
        const ssize_t got =
            ::pread(descriptor_, out.data() + done, out.size() - done, static_cast<off_t>(position));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::optional<std::vector<std::uint8_t>> RegularFile::ReadUpTo(std::size_t limit) const
{
    try {
        std::vector<std::uint8_t> bytes;
        bytes.reserve(static_cast<std::size_t>(
            std::clamp<std::int64_t>(statedLength_, 0, static_cast<std::int64_t>(std::min(limit, kReserveLimit)))));
        for (;;) {
            const std::size_t had = bytes.size();
            const std::size_t want = std::min(kReadChunk, limit - had);
            if (want == 0) return bytes;
            bytes.resize(had + want);
            const std::optional<std::size_t> got = ReadAt(had, std::span(bytes).subspan(had));
            if (!got) return std::nullopt;
            bytes.resize(had + *got);
            if (*got < want) return bytes;
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

PathKind ExaminePath(const std::string& path)
{
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) return PathKind::Missing;
    return IsRegular(status) ? PathKind::Regular : PathKind::Other;
}

}  // namespace quil
