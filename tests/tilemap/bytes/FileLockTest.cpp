/*
 * Checks that a file counts as locked while another process has it open, but not when only the
 * test itself does. A forked child opens the file and reports through a pipe, so the parent asks
 * only once the file is really open. Releasing the child kills it and waits for its end, which
 * closes its descriptor before the next check.
 */
#include "tilemap/bytes/YetAnotherModule.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quil {
namespace {

// A child process that holds the file open until it is killed.
class FileHolder {
public:
    explicit FileHolder(const std::string& path)
    {
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(path.c_str(), O_RDONLY);
            const char opened = fd >= 0 ? '1' : '0';
            (void)!::write(ready[1], &opened, 1);
            // The child must never return from here, or it would run the rest of the tests as a
            // second process. SIGKILL ends it without destructors, so it cannot delete the
            // parent's temporary folder.
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char opened = '0';
        // Waits for the child's byte. The parent has closed its own write end, so a child that
        // dies early gives end of file instead of an endless wait.
        holding_ = pid_ > 0 && ::read(ready[0], &opened, 1) == 1 && opened == '1';
        ::close(ready[0]);
    }
    ~FileHolder() { Release(); }
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

    bool Holding() const { return holding_; }

    void Release()
    {
        // The destructor calls this again after an explicit release. The check matters because
        // kill with -1 would signal every process the user may signal.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    bool holding_ = false;
};

TEST(IsFileLocked, TrueWhileAnotherProcessHoldsTheFile)
{
    TempFolder folder;
    const std::string path = folder.FileWith("map.raw", {1, 2, 3});
    const std::string other = folder.FileWith("other.raw", {1, 2, 3});
    FileHolder holder(path);
    ASSERT_TRUE(holder.Holding());

    EXPECT_TRUE(IsFileLocked(path));
    EXPECT_FALSE(IsFileLocked(other));
    holder.Release();
    EXPECT_FALSE(IsFileLocked(path));
}

TEST(IsFileLocked, FalseForOurOwnDescriptorAndMissingFiles)
{
    TempFolder folder;
    const std::string path = folder.FileWith("map.raw", {1, 2, 3});
    const int fd = ::open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(IsFileLocked(path));
    ::close(fd);

    EXPECT_FALSE(IsFileLocked(folder.File("missing.raw")));
    EXPECT_FALSE(IsFileLocked(""));
}

}  // namespace
}  // namespace quil
