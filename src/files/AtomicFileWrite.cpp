/*
 * Replaces a file in two halves, so that a failed write leaves the old content standing. StageFile
 * settles which file is meant, checks that it may be replaced and writes a synced temporary file
 * beside it; PutInPlace then renames that over the target. A staged file must end in PutInPlace or
 * DiscardStaged, or it stays behind on disk.
 */
#include "files/AtomicFileWrite.h"

#include "files/PathParts.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

namespace quil {

namespace {

constexpr mode_t kNewFileMode = 0666;
// Links are followed this deep at most, as the kernel does.
constexpr int kMostLinks = 40;

std::string SystemReason()
{
    // Reads errno, so it has to be called before another system call can overwrite the failure.
    return std::strerror(errno);
}

FileStaging Refused(std::string why)
{
    return {std::nullopt, std::move(why)};
}

// The file a path finally names, through any links (which may dangle): a
// write replaces that file, not the link.
std::string FollowLinks(std::string path)
{
    for (int k = 0; k < kMostLinks; ++k) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
        if (length <= 0) return path;
        const std::string named(target, static_cast<std::size_t>(length));
        // A relative target counts from the link's own folder: "gfx/a.png" linking to "b.png"
        // leads to "gfx/b.png".
        path = named[0] == '/' ? named : FolderOf(path) + named;
    }
    return path;
}

mode_t NewFileMode()
{
    // umask can't be read without setting it, so it is set to 0 and put back at once. A mask of
    // 022 turns 0666 into 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return kNewFileMode & ~mask;
}

bool WriteAll(int descriptor, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        // A signal may interrupt the write before any byte is taken; that is retried. A short
        // write just moves the start forward.
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

}  // namespace

FileStaging StageFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    std::string target = FollowLinks(path);
    mode_t mode = NewFileMode();
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        if (!S_ISREG(old.st_mode)) return Refused("It is not a regular file.");
        if (IsReadOnlyFile(target)) return Refused("The file is read-only.");
        mode = old.st_mode & 07777;
    }
    // Kept in the target's folder because rename can't cross file systems. mkstemp replaces the
    // X's within this string.
    std::string temporary = target + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return Refused(SystemReason());
    // mkstemp creates the file with mode 0600, hence the fchmod. The sync precedes the rename, so
    // the target's name doesn't come to stand for unwritten data. The chain stops at the first
    // failure, which leaves errno to it.
    const bool written = WriteAll(descriptor, bytes) && ::fchmod(descriptor, mode) == 0 && ::fsync(descriptor) == 0;
    std::string reason = written ? std::string() : SystemReason();
    // close may report a late write error, but an earlier reason is kept.
    if (::close(descriptor) != 0 && written) reason = SystemReason();
    if (!reason.empty()) {
        ::unlink(temporary.c_str());
        return Refused(std::move(reason));
    }
    return {StagedFile{std::move(temporary), std::move(target)}, {}};
}

std::optional<std::string> PutInPlace(const StagedFile& file)
{
    if (::rename(file.temporary.c_str(), file.target.c_str()) == 0) return std::nullopt;
    // Taken before the discard, whose unlink may change errno.
    const std::string reason = SystemReason();
    DiscardStaged(file);
    return reason;
}

void DiscardStaged(const StagedFile& file)
{
    ::unlink(file.temporary.c_str());
}

std::optional<std::string> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const FileStaging staging = StageFile(path, bytes);
    if (!staging.staged) return staging.error;
    return PutInPlace(*staging.staged);
}

bool IsReadOnlyFile(const std::string& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return false;
    // Both tests are needed: root passes access even on a 0444 file, and a file writable by its
    // owner alone passes the bit test for everyone.
    return (status.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0;
}

}  // namespace quil
