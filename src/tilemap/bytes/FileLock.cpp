#include "YetAnotherModule.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#endif

namespace quil {

#ifdef _WIN32

bool IsFileLocked(const std::string& path)
{
    constexpr DWORD kSharingViolation = 32;
    const HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return GetLastError() == kSharingViolation;
    CloseHandle(handle);
    return false;
}

#else

namespace {

// Linux has no exclusive open, so the open descriptors of every other
// process are compared with the file by device and inode.
bool IsProcessFolder(const std::string& name)
{
    return !name.empty() &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); });
}

bool IsSameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Descriptors of processes we may not inspect, or that end meanwhile, are
// skipped: they cannot be told apart from processes without the file.
bool ProcessHoldsFile(const std::filesystem::path& descriptorFolder, const struct stat& target)
{
    std::error_code error;
    for (std::filesystem::directory_iterator it(descriptorFolder, error), end; !error && it != end;
         it.increment(error)) {
        struct stat opened {};
        if (::stat(it->path().c_str(), &opened) == 0 && IsSameFile(opened, target)) return true;
    }
    return false;
}

}  // namespace

bool IsFileLocked(const std::string& path)
{
    struct stat target {};
    // Devices and pipes are held open by many processes; the save refuses them itself.
    if (::stat(path.c_str(), &target) != 0 || !S_ISREG(target.st_mode)) return false;
    const std::string ownProcess = std::to_string(::getpid());
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!IsProcessFolder(name) || name == ownProcess) continue;
        if (ProcessHoldsFile(it->path() / "fd", target)) return true;
    }
    return false;
}

#endif

}  // namespace quil
