#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quil {

// A user's file opened for reading, which is only ever a regular file: a
// pipe, socket, device or folder could block the window thread or answer
// with anything. Every failure is a result, never an exception.
class RegularFile {
public:
    // The file at path, opened read-only; nothing when the path is missing,
    // names no regular file, or cannot be opened. The open itself never
    // waits, even for a FIFO put in the file's place after the check.
    static std::optional<RegularFile> Open(const std::string& path);

    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // The length the file system gives; some files (those of /proc) say 0
    // and still hold bytes, so readers read up to the end instead.
    std::int64_t StatedLength() const { return statedLength_; }
    int Descriptor() const { return descriptor_; }

    // Fills out from the zero-based offset; the number of bytes read, fewer
    // than asked for only at the end of the file. Nothing on a read error.
    std::optional<std::size_t> ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;

    // The bytes from the start up to the end of the file, but no more than
    // limit of them. Nothing on a read error or when memory runs out.
    std::optional<std::vector<std::uint8_t>> ReadUpTo(std::size_t limit) const;

private:
    RegularFile(int descriptor, std::int64_t statedLength);

    int descriptor_;
    std::int64_t statedLength_;
};

// What a path names, for callers that must refuse before opening.
enum class PathKind {
    Missing,  // nothing there, a dangling link, or the path cannot be examined
    Regular,  // a regular file, or a link to one
    Other,    // a folder, pipe, socket or device
};

PathKind ExaminePath(const std::string& path);

}  // namespace quil
