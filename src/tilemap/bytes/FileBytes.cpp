/*
 * Reads and writes map files as byte vectors, at an offset and on regular files only. Reads go
 * through RegularFile, while writes open their own descriptor, check it and write without
 * truncating. File failures come back as false or an empty optional.
 */
#include "YetAnotherModule.h"

#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

namespace quil {

namespace {

// Opens the file for writing, creating it when missing, without waiting and
// without truncating; -1 unless it is (then) a regular file.
int OpenRegularForUpdate(const std::string& path)
{
    // Refused before open, since merely opening a device can have effects. The fstat below repeats
    // the test on what was really opened, as the path may have changed in between.
    if (ExaminePath(path) == PathKind::Other) return -1;
    // O_NONBLOCK makes a pipe without a reader fail at once instead of hanging, and O_NOCTTY keeps
    // a terminal from becoming the controlling one.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor < 0) return -1;
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

// One pwrite may store fewer bytes than asked, so the loop goes on at start + done until all are
// written.
bool WriteAll(int descriptor, const std::vector<std::uint8_t>& bytes, std::int64_t start)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::pwrite(descriptor, bytes.data() + done, bytes.size() - done,
                                       static_cast<off_t>(start + static_cast<std::int64_t>(done)));
        if (wrote < 0 && errno == EINTR) continue;
        // Zero counts as failure too; otherwise a call that makes no progress would loop forever.
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

std::optional<std::int64_t> FileLength(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    // The file can vanish after the first test, so the size query needs its own check.
    if (error) return std::nullopt;
    return static_cast<std::int64_t>(length);
}

bool ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& bytes, std::int32_t start,
                   std::int32_t count)
{
    // Sized and zeroed before any test, so the early returns below leave count zeros.
    bytes.assign(static_cast<std::size_t>(std::max(count, 0)), 0);
    if (start < 0 || count < 0) return false;
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file) return false;
    if (count > 0) return file->ReadAt(static_cast<std::uint64_t>(start), bytes).has_value();

    // A count of 0 asks for the whole file. The result keeps the file's full length even when
    // start is above 0: a 10-byte file read from 4 gives its last 6 bytes followed by 4 zeros.
    const std::optional<std::vector<std::uint8_t>> whole =
        file->ReadUpTo(static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()));
    if (!whole) return false;
    bytes.assign(whole->size(), 0);
    if (static_cast<std::size_t>(start) < whole->size()) {
        std::copy(whole->begin() + start, whole->end(), bytes.begin());
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> ReadFileStart(const std::string& path, std::size_t limit)
{
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file) return std::nullopt;
    return file->ReadUpTo(limit);
}

bool WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, std::int32_t start)
{
    if (start < 0) return false;
    // Opening creates a missing file, so even an empty vector leaves a file behind.
    const int descriptor = OpenRegularForUpdate(path);
    if (descriptor < 0) return false;
    const bool written = WriteAll(descriptor, bytes, start);
    // close comes first in the expression so the descriptor is released even after a failed write.
    // Its own result counts because some file systems report write errors only then.
    return ::close(descriptor) == 0 && written;
}

}  // namespace quil
