#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace quil {

// Readers for the fixed fields of PNG chunks. Bytes beyond the data count as 0.

std::uint32_t BigEndian32At(std::span<const std::uint8_t> data, std::size_t offset);
std::uint32_t BigEndian16At(std::span<const std::uint8_t> data, std::size_t offset);

// tEXt and zTXt are ISO 8859-1; strings here are UTF-8. NUL bytes stay.
std::string Latin1ToUtf8(std::span<const std::uint8_t> text);

// "dd.mm.yyyy hh:mm:ss" from a tIME chunk; nothing when it is shorter than 7 bytes.
std::optional<std::string> FormatModiTime(std::span<const std::uint8_t> data);

// The background colour (R + 256 G + 65536 B) a bKGD chunk gives, or
// `previous` for a colour type the rule does not know.
std::int32_t BackgroundColorFromChunk(std::span<const std::uint8_t> bkgd, std::int32_t colorType,
                                      std::int32_t bitDepth, std::span<const std::uint8_t> palette,
                                      std::int32_t previous);

}  // namespace quil
