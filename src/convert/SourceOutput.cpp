/*
 * Writes a map, tiles and palette as source text, in C or assembler, with a C header shared by
 * both. The kArrays table drives each loop: its row gives the suffix, types and element size, and
 * the row's index picks the bytes through BytesOf. Values formats the numbers, and PaddedLength
 * keeps the lengths in step with the elements written.
 */
#include "convert/SourceOutput.h"

#include <cstdio>
#include <string_view>

namespace quil {

namespace {

constexpr int kValuesPerLine = 8;

struct ArrayShape {
    std::string_view suffix;
    std::string_view cType;
    std::string_view asmDirective;
    std::size_t elementBytes;
};

// The order matters: BytesOf maps index 0 to the map, 1 to the tiles and the rest to the palette,
// so a row added or moved here needs a change there.
constexpr ArrayShape kArrays[] = {
    {"map", "unsigned short", ".hword", 2},
    {"tiles", "unsigned int", ".word", 4},
    {"pal", "unsigned short", ".hword", 2},
};

const std::vector<std::uint8_t>& BytesOf(const SourceData& data, std::size_t array)
{
    return array == 0 ? data.map : array == 1 ? data.tiles : data.palette;
}

// Rounds up to whole elements: 5 bytes of 4-byte elements give (5 + 3) / 4 * 4 = 8.
std::size_t PaddedLength(std::size_t bytes, std::size_t elementBytes)
{
    return (bytes + elementBytes - 1) / elementBytes * elementBytes;
}

// The elements, little-endian, as 0x... values separated by ", " within a
// line and `lineStart` before each line.
std::string Values(const std::vector<std::uint8_t>& bytes, std::size_t elementBytes, std::string_view lineStart,
                   std::string_view lineEnd)
{
    std::string text;
    const std::size_t elements = PaddedLength(bytes.size(), elementBytes) / elementBytes;
    for (std::size_t e = 0; e < elements; ++e) {
        std::uint32_t value = 0;
        for (std::size_t b = 0; b < elementBytes; ++b) {
            const std::size_t at = e * elementBytes + b;
            // Bytes past the end stay 0 in the value, which is the zero padding: a last odd byte
            // 0x12 is written as 0x0012.
            if (at < bytes.size()) value |= std::uint32_t{bytes[at]} << (8 * b);
        }
        char digits[16];
        std::snprintf(digits, sizeof digits, elementBytes == 2 ? "0x%04X" : "0x%08X", static_cast<unsigned>(value));
        // Ten elements make a line of 8 and a line of 2. The ", " stands only between values of
        // one line, so C needs "," as lineEnd to carry the list on, while each assembler line
        // starts a new directive and needs none. The final line gets no lineEnd.
        const bool first = e % kValuesPerLine == 0;
        const bool last = e % kValuesPerLine == kValuesPerLine - 1 || e + 1 == elements;
        text += first ? std::string(lineStart) : std::string(", ");
        text += digits;
        if (last) text += e + 1 == elements ? "\n" : std::string(lineEnd) + "\n";
    }
    return text;
}

std::string Identifier(const SourceData& data, const ArrayShape& shape)
{
    return data.name + "_" + std::string(shape.suffix);
}

std::string Header(const SourceData& data)
{
    std::string guard = data.name + "_h";
    // Only a to z change, without regard to the locale, so the guard stays an identifier.
    for (char& c : guard) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    std::string text = "#ifndef " + guard + "\n#define " + guard + "\n\n// Lengths in bytes.\n";
    for (std::size_t a = 0; a < std::size(kArrays); ++a) {
        const std::size_t length = PaddedLength(BytesOf(data, a).size(), kArrays[a].elementBytes);
        text += "#define " + Identifier(data, kArrays[a]) + "_length " + std::to_string(length) + "\n";
    }
    text += "\n";
    for (const ArrayShape& shape : kArrays)
        text += "extern const " + std::string(shape.cType) + " " + Identifier(data, shape) + "[];\n";
    return text + "\n#endif\n";
}

}  // namespace

SourceFiles CSource(const SourceData& data, const std::string& headerFileName)
{
    std::string body = "#include \"" + headerFileName + "\"\n";
    for (std::size_t a = 0; a < std::size(kArrays); ++a) {
        const ArrayShape& shape = kArrays[a];
        body += "\n__attribute__((aligned(4))) const " + std::string(shape.cType) + " " + Identifier(data, shape) +
                "[] = {\n" + Values(BytesOf(data, a), shape.elementBytes, "    ", ",") + "};\n";
    }
    return {Header(data), body};
}

SourceFiles AsmSource(const SourceData& data)
{
    std::string body = "    .section .rodata\n";
    for (std::size_t a = 0; a < std::size(kArrays); ++a) {
        const ArrayShape& shape = kArrays[a];
        const std::string name = Identifier(data, shape);
        const std::size_t length = PaddedLength(BytesOf(data, a).size(), shape.elementBytes);
        // The length symbol gives assembler code the same padded byte count that the header's
        // macro gives C.
        body += "\n    .align 2\n    .global " + name + "\n" + name + ":\n" +
                Values(BytesOf(data, a), shape.elementBytes, "    " + std::string(shape.asmDirective) + " ", "") +
                "    .global " + name + "_length\n    .set " + name + "_length, " + std::to_string(length) + "\n";
    }
    return {Header(data), body};
}

}  // namespace quil
