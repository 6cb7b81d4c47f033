#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quil {

// Writes the bytes whole or not at all, for programs without Qt: into a
// temporary file beside path that takes its place only once all is written
// and synced, keeping an old file's permissions. Never over a device, pipe
// or folder. Nothing on success, else why not.
std::optional<std::string> WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes);

// Whether a file stands at path that no one may write to (its write bits all
// clear), which a rename over it would otherwise ignore.
bool IsReadOnlyFile(const std::string& path);

}  // namespace quil
