#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quil {

// "1,236"
std::string GroupThousands(std::size_t value);

// "0x1A2B3C": an offset into the image as lists show it.
std::string FormatRomOffset(std::size_t offset);

// "0x00812340": the same with all eight digits, as status texts give it.
std::string FormatRomOffsetPadded(std::size_t offset);

// "0x12"
std::string FormatHexByte(unsigned value);

// A hexadecimal offset, with or without "0x"; nothing for anything else.
std::optional<std::size_t> ParseRomOffset(std::string_view text);

// A decimal count of bytes, or a hexadecimal one after "0x".
std::optional<std::size_t> ParseByteCount(std::string_view text);

// What a write back did, for the status bar and the command line.
std::string DescribeRomWrite(std::size_t offset, std::size_t bytes, std::size_t pointersRepointed);

}  // namespace quil
