#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "rom/RomImage.h"

namespace quil {

// The whole image in the file at path, or why not, said for the user: no
// regular file (a folder, a pipe), unreadable, or of a size no image has.
RomImageLoad ReadRomFile(const std::string& path);

// Writes bytes whole or not at all; nothing on success, else why not.
using AtomicBytesWriter =
    std::function<std::optional<std::string>(const std::string& path, std::span<const std::uint8_t> bytes)>;

// The path of the copy kept of an image before it is first written.
std::string RomBackupPath(const std::string& path);

// Puts the new image in the file's place through write, after copying the
// file as it is to its backup when none is there yet (an existing one is
// kept). A read-only file is refused before anything is written.
std::optional<std::string> SaveRomFile(const std::string& path, std::span<const std::uint8_t> bytes,
                                       const AtomicBytesWriter& write);

}  // namespace quil
