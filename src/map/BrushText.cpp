/*
 * Writes a block of map entries as hexadecimal text and reads such text back. BrushFromText() cuts
 * the text into lines, has EntriesOfLine() parse each one and joins the rows; a single bad word,
 * uneven row or oversized side rejects the whole text.
 */
#include "map/BrushText.h"

#include <cstdint>
#include <vector>

namespace quil {

namespace {

// No map is larger than 64 x 64 cells, so neither is a block worth pasting.
constexpr int kLargestSide = 64;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsSpace(char c)
{
    // Accepting '\r' lets lines with Windows endings through, and the comma allows comma-separated
    // lists.
    return c == ' ' || c == '\t' || c == '\r' || c == ',';
}

// The entries of one line; nothing when a word is no hexadecimal number of
// at most 4 digits.
std::optional<std::vector<std::uint16_t>> EntriesOfLine(std::string_view line)
{
    std::vector<std::uint16_t> entries;
    std::size_t at = 0;
    while (at < line.size()) {
        if (IsSpace(line[at])) {
            ++at;
            continue;
        }
        unsigned value = 0;
        int digits = 0;
        for (; at < line.size() && !IsSpace(line[at]); ++at, ++digits) {
            const int digit = HexDigit(line[at]);
            // The count is tested before a fifth digit is added, so value stays within 0xffff;
            // "012AB" is refused although its number would fit.
            if (digit < 0 || digits == 4)
                return std::nullopt;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        entries.push_back(static_cast<std::uint16_t>(value));
    }
    return entries;
}

}  // namespace

std::string BrushToText(const Brush& brush, bool twoByteEntries)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const int digits = twoByteEntries ? 4 : 2;
    std::string text;
    for (int y = 0; y < brush.height(); ++y) {
        for (int x = 0; x < brush.width(); ++x) {
            if (x > 0)
                text += ' ';
            const std::uint16_t entry = brush.at(x, y);
            // Highest digit first: 0x1A2B gives "1A2B" with 4 digits but "2B" with 2, which drops
            // the upper byte.
            for (int d = digits - 1; d >= 0; --d)
                text += kDigits[(entry >> (4 * d)) & 0xf];
        }
        text += '\n';
    }
    return text;
}

std::optional<Brush> BrushFromText(std::string_view text)
{
    std::vector<std::uint16_t> entries;
    int width = 0;
    int height = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // The last line needs no newline; taking the rest empties text and ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::optional<std::vector<std::uint16_t>> row = EntriesOfLine(line);
        if (!row)
            return std::nullopt;
        if (row->empty())
            continue;
        // The first row that is not blank sets the width for the others.
        if (height == 0)
            width = static_cast<int>(row->size());
        // height is counted here, once the width has passed: row 64 is accepted, row 65 refused.
        if (static_cast<int>(row->size()) != width || width > kLargestSide || ++height > kLargestSide)
            return std::nullopt;
        entries.insert(entries.end(), row->begin(), row->end());
    }
    if (height == 0)
        return std::nullopt;
    return Brush(width, height, std::move(entries));
}

}  // namespace quil
