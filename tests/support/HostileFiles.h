#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quil {

// What a file dialog can hand a reader besides a good file. Each kind is
// made under a name of the test's choosing in a folder of its own, removed
// afterwards. Qt-free, so that every test folder can use it.
enum class HostileKind {
    Fifo,          // a named pipe nobody writes to
    FailingRead,   // opens as a regular file, but every read fails (EIO)
    Folder,
    DanglingLink,
    Empty,         // zero length
    CutShort,      // the first bytes of a good file only
};

inline const char* NameOf(HostileKind kind)
{
    switch (kind) {
    case HostileKind::Fifo: return "FIFO";
    case HostileKind::FailingRead: return "failing read";
    case HostileKind::Folder: return "folder";
    case HostileKind::DanglingLink: return "dangling link";
    case HostileKind::Empty: return "empty file";
    case HostileKind::CutShort: return "file cut short";
    }
    return "?";
}

inline constexpr HostileKind kHostileKinds[] = {
    HostileKind::Fifo,  HostileKind::FailingRead, HostileKind::Folder,
    HostileKind::DanglingLink, HostileKind::Empty, HostileKind::CutShort,
};

class HostileFiles {
public:
    HostileFiles()
        : folder_(std::filesystem::temp_directory_path() /
                  ("quil_hostile_" + std::to_string(::getpid()) + "_" + std::to_string(next_++)))
    {
        std::filesystem::create_directories(folder_);
    }
    ~HostileFiles()
    {
        if (socket_ >= 0) ::close(socket_);
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    HostileFiles(const HostileFiles&) = delete;
    HostileFiles& operator=(const HostileFiles&) = delete;

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }

    // A path of that kind under name; for CutShort the first cutAt bytes of
    // good. Empty when the platform cannot make one (see FailingReadTarget).
    std::string Make(HostileKind kind, const std::string& name, const std::vector<std::uint8_t>& good = {},
                     std::size_t cutAt = 0) const
    {
        const std::string path = Path(name);
        switch (kind) {
        case HostileKind::Fifo:
            return ::mkfifo(path.c_str(), 0600) == 0 ? path : std::string();
        case HostileKind::FailingRead:
            return HasFailingReads() && ::symlink(FailingReadTarget, path.c_str()) == 0 ? path : std::string();
        case HostileKind::Folder:
            return std::filesystem::create_directory(path) ? path : std::string();
        case HostileKind::DanglingLink:
            return ::symlink(Path(name + ".gone").c_str(), path.c_str()) == 0 ? path : std::string();
        case HostileKind::Empty:
            return Write(path, {});
        case HostileKind::CutShort:
            return Write(path, std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(
                                                                                     std::min(cutAt, good.size()))));
        }
        return {};
    }

    // A listening UNIX socket under name, which lives as long as this object.
    std::string Socket(const std::string& name)
    {
        const std::string path = Path(name);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (path.size() >= sizeof address.sun_path) return {};
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return {};
        return path;
    }

    // The process's own memory file opens as a regular file of length 0,
    // and a read at offset 0 (never mapped) fails with EIO: a read that
    // fails after the open, as a failing disk gives.
    static constexpr const char* FailingReadTarget = "/proc/self/mem";

    static bool HasFailingReads()
    {
        const int descriptor = ::open(FailingReadTarget, O_RDONLY);
        if (descriptor < 0) return false;
        std::uint8_t byte = 0;
        const bool fails = ::pread(descriptor, &byte, 1, 0) < 0 && errno == EIO;
        ::close(descriptor);
        struct stat status {};
        return fails && ::stat(FailingReadTarget, &status) == 0 && S_ISREG(status.st_mode);
    }

    static std::vector<std::uint8_t> Contents(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    static std::string Write(const std::string& path, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    static inline int next_ = 0;
    std::filesystem::path folder_;
    int socket_ = -1;
};

// Runs call and gives the time it took. A call that has not returned after a
// second is freed: the FIFO gets a writer that leaves at once, which ends a
// reader's wait in open or read. So a reader that waits on the FIFO fails the
// test's time check instead of hanging it.
template <typename Call>
std::chrono::milliseconds TimeFreeingFifo(const std::string& fifo, Call call)
{
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, std::chrono::seconds(1), [&] { return done; })) return;
        while (!done) {
            const int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
            if (writer >= 0) ::close(writer);
            finished.wait_for(lock, std::chrono::milliseconds(100), [&] { return done; });
        }
    });
    const auto start = std::chrono::steady_clock::now();
    call();
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    watchdog.join();
    return took;
}

}  // namespace quil
