#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quil {

// Writes a ROM image's file (or its backup) through the editor's atomic
// save: nothing on success, else why not.
std::optional<std::string> SaveRomBytes(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace quil
