#include "files/SavedTogether.h"

#include "files/KnownFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace quil {

namespace {

// Links are followed this deep at most, as the kernel does.
constexpr int kMostLinks = 40;

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a path finally names, through any links (which may dangle).
std::string FollowLinks(std::string path)
{
    for (int k = 0; k < kMostLinks; ++k) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
        if (length <= 0) return path;
        const std::string named(target, static_cast<std::size_t>(length));
        path = named[0] == '/' ? named : FolderOf(path) + named;
    }
    return path;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return ::fdatasync(descriptor) == 0;
}

struct Written {
    std::string temporary;
    std::string target;
};

// The file's bytes under a temporary name beside its target; nothing when
// the target is no regular file, may not be written, or the write fails.
std::optional<Written> WriteBeside(const FileToSave& file)
{
    const std::string target = FollowLinks(file.path);
    struct stat info {};
    mode_t mode = NewFileMode();
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode) || ::access(target.c_str(), W_OK) != 0) return std::nullopt;
        mode = info.st_mode & 07777;
    }
    std::string temporary = target + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) return std::nullopt;
    const bool written = ::fchmod(descriptor, mode) == 0 && WriteAll(descriptor, file.bytes);
    if (::close(descriptor) != 0 || !written) {
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    return Written{std::move(temporary), target};
}

void RemoveAll(const std::vector<Written>& written, std::size_t from)
{
    for (std::size_t k = from; k < written.size(); ++k) ::unlink(written[k].temporary.c_str());
}

}  // namespace

std::optional<std::size_t> SaveTogether(const std::vector<FileToSave>& files)
{
    std::vector<Written> written;
    for (std::size_t k = 0; k < files.size(); ++k) {
        std::optional<Written> file = WriteBeside(files[k]);
        if (!file) {
            RemoveAll(written, 0);
            return k;
        }
        written.push_back(std::move(*file));
    }
    for (std::size_t k = 0; k < written.size(); ++k) {
        if (::rename(written[k].temporary.c_str(), written[k].target.c_str()) != 0) {
            RemoveAll(written, k);
            return k;
        }
        // The window follows files it opened; what it wrote itself is no change.
        KnownFiles::Shared().Wrote(files[k].path, files[k].bytes);
    }
    return std::nullopt;
}

}  // namespace quil
