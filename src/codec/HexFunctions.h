#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quil {

// Numbers travel through the editor as texts: binary digits for the fields
// of a map entry, upper-case hexadecimal for bytes. These are the
// conversions between the two and numbers, plus the header probe.

// Value of a text of binary digits, most significant first; "" gives 0.
// Only '1' adds its weight, every other character counts as a 0 digit.
// Digits beyond the 32nd from the right are ignored; the 32nd is the sign bit.
std::int32_t BinToDec(std::string_view bits);

// Binary digits of n without leading zeros; "0" for 0. A negative n gives
// the 32 digits of its two's complement pattern.
std::string DecToBin(std::int32_t n);

// The byte pairs of a hexadecimal text in reverse order ("00F0" -> "F000");
// an odd-length text is first left-filled with one "0" ("7" -> "07").
std::string SwapHexBytes(std::string_view hex);

// The count bytes at the zero-based offset of a file, as exactly 2 x count
// upper-case hexadecimal digits in file order. Never fails: a byte that cannot
// be read (file missing, no regular file or unreadable, offset negative, at
// or past the end) reads as "00", which the header probe then judges as a size of 0.
// A count below 1 gives "".
std::string ReadHexBytes(const std::string& path, std::int32_t offset, std::int32_t count);

// The text brought to exactly width characters: "0" characters put in
// front, then only the rightmost width characters kept.
// FixWidth("101", 4) == "0101", FixWidth("ABCDE", 2) == "DE".
std::string FixWidth(std::string_view text, std::size_t width);

// Upper-case hexadecimal digits of value without leading zeros; "0" for 0.
std::string ToHex(std::uint32_t value);

// Value of a hexadecimal text read as one number, most significant digit
// first, either case. Reading stops at the first character that is not a
// hexadecimal digit, so "" gives 0; digits beyond 32 bits wrap around.
std::uint32_t HexToNumber(std::string_view hex);

}  // namespace quil
