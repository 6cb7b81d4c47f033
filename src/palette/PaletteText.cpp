/*
 * Cuts palette text into trimmed lines and parses the numbers on them without copying any
 * characters. The lines are views into the caller's bytes, so those bytes must outlive them. A
 * colour line is used up word by word, and each word goes through the same strict number check as
 * a colour count.
 */
#include "palette/PaletteText.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace quil {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The next run of non-blank characters, taken off the front of `text`.
std::string_view TakeWord(std::string_view& text)
{
    // With only blanks left the word comes back empty. ParseCount refuses an empty word, which is
    // how a line with fewer than three numbers fails.
    text = Trimmed(text);
    const auto end = std::find_if(text.begin(), text.end(), IsBlank);
    const auto length = static_cast<std::size_t>(end - text.begin());
    const std::string_view word = text.substr(0, length);
    text.remove_prefix(length);
    return word;
}

}  // namespace

std::vector<std::string_view> PaletteTextLines(std::span<const std::uint8_t> bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(Trimmed(text.substr(start, end - start)));
        // Steps onto the "\n" of a "\r\n" pair so that the pair ends one line, not two. Blank
        // lines are kept as empty views: "a\r\n\r\nb" gives "a", "" and "b". A line end at the
        // very end of the text adds no further line.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::optional<std::int64_t> ParseCount(std::string_view text)
{
    constexpr std::size_t kMaxDigits = 9;
    // The digit test also keeps out a minus sign, which from_chars would accept, so a result is
    // never negative. Nine digits can't overflow the 64-bit value.
    if (text.empty() || text.size() > kMaxDigits ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<RgbTriple> ParseRgbLine(std::string_view line, bool nameMayFollow)
{
    std::array<std::uint8_t, 3> channels{};
    for (std::uint8_t& channel : channels) {
        const std::optional<std::int64_t> value = ParseCount(TakeWord(line));
        if (!value || *value > 255) return std::nullopt;
        channel = static_cast<std::uint8_t>(*value);
    }
    // TakeWord has shortened the line three times by now, so what is left is whatever follows the
    // third number.
    if (!nameMayFollow && !Trimmed(line).empty()) return std::nullopt;
    return RgbTriple{channels[0], channels[1], channels[2]};
}

bool StartsWithText(std::span<const std::uint8_t> bytes, std::string_view text)
{
    // The length is compared first so that a file shorter than the text is not read past its end.
    return bytes.size() >= text.size() &&
           std::equal(text.begin(), text.end(), bytes.begin(),
                      [](char c, std::uint8_t b) { return static_cast<std::uint8_t>(c) == b; });
}

}  // namespace quil
