#include "files/AtomicFileWrite.h"

#include "files/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace quil {

namespace {

constexpr mode_t kNewFileMode = 0666;

std::string SystemReason()
{
    return std::strerror(errno);
}

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

// The mode the new file gets: the old file's, else what umask leaves.
mode_t ModeFor(const std::string& path)
{
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return kNewFileMode & ~mask;
}

}  // namespace

std::optional<std::string> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes)
{
    if (ExaminePath(path) == PathKind::Other) return "It is not a regular file.";
    std::vector<char> temporary(path.begin(), path.end());
    const char suffix[] = ".XXXXXX";
    temporary.insert(temporary.end(), suffix, suffix + sizeof suffix);
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return SystemReason();
    const bool written = WriteAll(descriptor, bytes) && ::fchmod(descriptor, ModeFor(path)) == 0 &&
                         ::fsync(descriptor) == 0;
    const std::string reason = written ? std::string() : SystemReason();
    if (::close(descriptor) != 0 && written) {
        const std::string closeReason = SystemReason();
        ::unlink(temporary.data());
        return closeReason;
    }
    if (!written) {
        ::unlink(temporary.data());
        return reason;
    }
    if (::rename(temporary.data(), path.c_str()) != 0) {
        const std::string renameReason = SystemReason();
        ::unlink(temporary.data());
        return renameReason;
    }
    return std::nullopt;
}

bool IsReadOnlyFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    return (status.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace quil
