/*
 * Loads an image from disk and saves a changed one in its place. Loading rules out unsuitable
 * paths and sizes step by step, each with its own message, before an image is built. Saving makes
 * sure a backup exists and then hands the bytes to the caller's writer.
 */
#include "rom/RomFile.h"

#include "files/AtomicFileWrite.h"
#include "files/RegularFile.h"

#include <algorithm>

namespace quil {

namespace {

constexpr const char* kBackupSuffix = ".bak";

}  // namespace

RomImageLoad ReadRomFile(const std::string& path)
{
    // The kind of path is settled before opening, since opening a pipe can block.
    const PathKind kind = ExaminePath(path);
    if (kind == PathKind::Missing) return {std::nullopt, "There is no such file."};
    if (kind == PathKind::Other) return {std::nullopt, "It is not a regular file."};
    const std::optional<RegularFile> file = RegularFile::Open(path);
    if (!file) return {std::nullopt, "It cannot be opened."};
    // One byte more than an image may hold tells a longer file.
    const auto bytes = file->ReadUpTo(kMostRomBytes + 1);
    if (!bytes) return {std::nullopt, "It cannot be read."};
    if (bytes->size() > kMostRomBytes) {
        // The read stops one byte past the limit, so the stated length is the better figure for
        // the message. The larger of the two is always over the limit, so a description exists to
        // dereference.
        const auto stated = static_cast<std::size_t>(std::max<std::int64_t>(file->StatedLength(), 0));
        return {std::nullopt, *DescribeRomSizeProblem(std::max(stated, bytes->size()))};
    }
    return RomImage::FromBytes(*bytes);
}

std::string RomBackupPath(const std::string& path)
{
    return path + kBackupSuffix;
}

std::optional<std::string> SaveRomFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                       const AtomicBytesWriter& write)
{
    if (IsReadOnlyFile(path)) return "The file is read-only.";
    const std::string backup = RomBackupPath(path);
    if (ExaminePath(backup) == PathKind::Missing) {
        const std::optional<RegularFile> file = RegularFile::Open(path);
        const auto old = file ? file->ReadUpTo(kMostRomBytes + 1) : std::nullopt;
        if (!old) return "Its backup \"" + backup + "\" cannot be made: the file cannot be read.";
        // The image is written after its backup has succeeded; a failure here leaves the image as
        // it was.
        if (auto problem = write(backup, *old)) return "Its backup \"" + backup + "\" cannot be made: " + *problem;
    }
    return write(path, bytes);
}

}  // namespace quil
