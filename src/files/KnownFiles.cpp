/*
 * Remembers a length and hash for each file the editor wrote or read, and compares the disk with
 * them on request. Wrote and Read store a fingerprint under a normalised path, and Holds reads the
 * file again to check it. One mutex guards the fingerprints and the listeners, but it is released
 * before listeners are called.
 */
#include "files/KnownFiles.h"

#include "files/RegularFile.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace quil {

namespace {

// Only the file's length (plus one byte, to tell a longer file) is read.
std::optional<std::vector<std::uint8_t>> ContentOf(const std::string& path)
{
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file || file->StatedLength() < 0)
        return std::nullopt;
    return file->ReadUpTo(static_cast<std::size_t>(file->StatedLength()) + 1);
}

}  // namespace

KnownFiles& KnownFiles::Shared()
{
    static KnownFiles shared;
    return shared;
}

// Saves and watches may name one file differently ("a/../b", relative).
std::string KnownFiles::KeyOf(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // Purely textual: in "/work", "gfx/../map.bin" becomes "/work/map.bin", but links aren't
    // resolved, so a link and its target have separate entries.
    return error ? path : absolute.lexically_normal().string();
}

KnownFiles::Fingerprint KnownFiles::FingerprintOf(std::span<const std::uint8_t> content)
{
    const std::string_view text(reinterpret_cast<const char*>(content.data()), content.size());
    // std::hash promises equal results only within one run of the program, so fingerprints mustn't
    // be stored for a later one.
    return {content.size(), std::hash<std::string_view>{}(text)};
}

void KnownFiles::Wrote(const std::string& path, std::span<const std::uint8_t> content)
{
    std::map<int, Listener> listeners;
    {
        const std::lock_guard lock(mutex_);
        known_[KeyOf(path)] = FingerprintOf(content);
        // Listeners are copied and called after the lock ends, so one may call Holds or
        // StopListening without deadlock. One removed by another thread meanwhile can still get
        // this call.
        listeners = listeners_;
    }
    for (const auto& [id, listener] : listeners)
        listener(path);
}

bool KnownFiles::Read(const std::string& path)
{
    // Read before locking, so a slow disk doesn't hold up other threads.
    const std::optional<std::vector<std::uint8_t>> content = ContentOf(path);
    const std::lock_guard lock(mutex_);
    if (!content) {
        known_.erase(KeyOf(path));
        return false;
    }
    known_[KeyOf(path)] = FingerprintOf(*content);
    return true;
}

bool KnownFiles::Holds(const std::string& path) const
{
    Fingerprint expected;
    {
        const std::lock_guard lock(mutex_);
        const auto found = known_.find(KeyOf(path));
        if (found == known_.end())
            return false;
        expected = found->second;
    }
    const std::optional<RegularFile> file = RegularFile::Open(path);
    // A different length settles it without reading the content.
    if (!file || static_cast<std::uint64_t>(file->StatedLength()) != expected.length)
        return false;
    // One byte more than expected is asked for: if a 100-byte file has grown since it was opened,
    // 101 bytes come back and the lengths differ.
    const std::optional<std::vector<std::uint8_t>> content = file->ReadUpTo(expected.length + 1);
    if (!content)
        return false;
    const Fingerprint actual = FingerprintOf(*content);
    return actual.length == expected.length && actual.hash == expected.hash;
}

int KnownFiles::Listen(Listener listener)
{
    const std::lock_guard lock(mutex_);
    listeners_[nextListener_] = std::move(listener);
    // Ids count up and aren't handed out again after StopListening, so an old id can't remove a
    // newer listener.
    return nextListener_++;
}

void KnownFiles::StopListening(int id)
{
    const std::lock_guard lock(mutex_);
    listeners_.erase(id);
}

}  // namespace quil
