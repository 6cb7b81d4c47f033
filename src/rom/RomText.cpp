/*
 * Turns offsets and counts into text for messages and reads them back from what a user typed. The
 * formatting functions share one hexadecimal helper and differ in their least number of digits.
 * The parsing ones share a strict digit reader and differ in the base they assume without a
 * prefix.
 */
#include "rom/RomText.h"

#include <charconv>
#include <cstdio>

namespace quil {

namespace {

// Offsets and counts past this are no part of any image.
constexpr std::size_t kLargestNumber = std::size_t{1} << 40;

std::optional<std::size_t> ParseDigits(std::string_view text, int base)
{
    std::size_t value = 0;
    if (text.empty()) return std::nullopt;
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be digits of the base, so a trailing space or letter fails instead of
    // being ignored.
    if (problem != std::errc() || end != text.data() + text.size() || value > kLargestNumber) return std::nullopt;
    return value;
}

bool HasHexPrefix(std::string_view text)
{
    // A bare 0x does not count as a prefix, and it then fails in ParseDigits at the x.
    return text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

std::string Hex(std::size_t value, int digits)
{
    char text[32];
    std::snprintf(text, sizeof text, "0x%0*llX", digits, static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

std::string GroupThousands(std::size_t value)
{
    std::string digits = std::to_string(value);
    // The index is signed so that it can pass below zero and end the loop: 1234567 gets commas at
    // 4 and 1, giving 1,234,567.
    for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, ',');
    return digits;
}

std::string FormatRomOffset(std::size_t offset)
{
    return Hex(offset, 1);
}

std::string FormatRomOffsetPadded(std::size_t offset)
{
    return Hex(offset, 8);
}

std::string FormatHexByte(unsigned value)
{
    return Hex(value, 2);
}

std::optional<std::size_t> ParseRomOffset(std::string_view text)
{
    // The prefix is optional here: 100 means 0x100, or 256, whereas ParseByteCount reads it as one
    // hundred.
    if (HasHexPrefix(text)) text.remove_prefix(2);
    return ParseDigits(text, 16);
}

std::optional<std::size_t> ParseByteCount(std::string_view text)
{
    if (HasHexPrefix(text)) return ParseDigits(text.substr(2), 16);
    return ParseDigits(text, 10);
}

std::string DescribeRomWrite(std::size_t offset, std::size_t bytes, std::size_t pointersRepointed)
{
    return "Written at " + FormatRomOffsetPadded(offset) + " (" + GroupThousands(bytes) + " bytes); " +
           std::to_string(pointersRepointed) + (pointersRepointed == 1 ? " pointer" : " pointers") + " repointed";
}

}  // namespace quil
