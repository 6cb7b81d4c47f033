#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <span>
#include <string>

namespace quil {

// What the editor itself last wrote to or read from each file: its length
// and a hash of its content. A file that still holds exactly that was not
// changed by anyone else, whatever a watcher reports about it, so the
// editor's own saves are never taken for another program's. The content
// decides, not the modification time: a file system's coarse timestamps
// would hide a change made within the same tick.
class KnownFiles {
public:
    using Listener = std::function<void(const std::string& path)>;

    // The one record every save and every watch of the editor shares.
    static KnownFiles& Shared();

    // The content has just been written to the file.
    void Wrote(const std::string& path, std::span<const std::uint8_t> content);
    // The file's content as it is now is the version the editor has seen;
    // false (and the path forgotten) when it cannot be read.
    bool Read(const std::string& path);
    // Whether the file holds what the editor last wrote or read; false for
    // a file never noted, missing, no regular file or unreadable.
    bool Holds(const std::string& path) const;

    // Called, on the saving thread, with the path of every file written.
    int Listen(Listener listener);
    void StopListening(int id);

private:
    struct Fingerprint {
        std::uint64_t length = 0;
        std::size_t hash = 0;
    };

    static std::string KeyOf(const std::string& path);
    static Fingerprint FingerprintOf(std::span<const std::uint8_t> content);

    mutable std::mutex mutex_;
    std::map<std::string, Fingerprint> known_;
    std::map<int, Listener> listeners_;
    int nextListener_ = 0;
};

}  // namespace quil
