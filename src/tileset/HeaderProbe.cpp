/*
 * Tells PNG, GIF, BMP and DIB files apart and reads their width and height from fixed header
 * offsets, without decoding the picture. The first bytes decide the kind, with the extension as
 * fallback; the kind then picks a row of the layout table, which says where both sizes stand and
 * how they are stored. Bytes travel as hex text, two digits each, until they are turned into a
 * number and checked against the 16-bit range.
 */
#include "tileset/HeaderProbe.h"

#include "codec/HexFunctions.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace quil {

namespace {

// The largest signed 16-bit number, so the cast in FitSize cannot change a value that passed the
// test.
constexpr std::uint32_t LargestSize = 32767;

// Where each kind keeps its size. Little-endian fields are 2 bytes: the
// low half of a BMP's 32-bit fields, or a GIF's logical screen size.
struct HeaderLayout {
    TileSetKind kind;
    const char* extension;
    std::int32_t widthOffset;
    std::int32_t heightOffset;
    std::int32_t fieldBytes;
    bool littleEndian;
    bool heightMayBeNegative;  // a top-down bitmap stores its height negated
};

constexpr HeaderLayout Layouts[] = {
    {TileSetKind::Png, ".png", 16, 20, 4, false, false},
    {TileSetKind::Gif, ".gif", 6, 8, 2, true, false},
    {TileSetKind::Bmp, ".bmp", 18, 22, 2, true, true},
    {TileSetKind::Dib, ".dib", 18, 22, 2, true, true},
};

struct Signature {
    TileSetKind kind;
    std::string_view hex;  // the first bytes of the file
};

constexpr Signature Signatures[] = {
    {TileSetKind::Png, "89504E470D0A1A0A"},
    {TileSetKind::Gif, "474946383761"},  // GIF87a
    {TileSetKind::Gif, "474946383961"},  // GIF89a
    {TileSetKind::Bmp, "424D"},          // BM
};

// The search result is used unchecked, so each TileSetKind must have a row in Layouts.
const HeaderLayout& LayoutOf(TileSetKind kind)
{
    return *std::find_if(std::begin(Layouts), std::end(Layouts),
                         [kind](const HeaderLayout& layout) { return layout.kind == kind; });
}

std::uint32_t ReadField(const std::string& path, std::int32_t offset, const HeaderLayout& layout)
{
    std::string hex = ReadHexBytes(path, offset, layout.fieldBytes);
    // A width stored as the bytes 40 01 reads as "4001" and is swapped to "0140", which is 320.
    if (layout.littleEndian) {
        hex = SwapHexBytes(hex);
    }
    return HexToNumber(hex);
}

std::optional<std::int16_t> FitSize(std::uint32_t value)
{
    if (value > LargestSize) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(value);
}

// A 16-bit field holding a negative number, counted by its magnitude.
std::optional<std::int16_t> FitSignedSize(std::uint32_t value)
{
    // A stored FF38 is 65336 unsigned and -200 signed, so it counts as 200. Widening before abs
    // turns -32768 into 32768, which FitSize then refuses.
    const auto asSigned = static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return FitSize(static_cast<std::uint32_t>(std::abs(static_cast<std::int32_t>(asSigned))));
}

}  // namespace

std::optional<TileSetKind> KindFromExtension(const std::string& path)
{
    // A shorter path would make size() - 4 wrap around and substr throw.
    if (path.size() < 4) {
        return std::nullopt;
    }
    std::string ending = path.substr(path.size() - 4);
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const HeaderLayout& layout : Layouts) {
        if (ending == layout.extension) {
            return layout.kind;
        }
    }
    return std::nullopt;
}

std::optional<TileSetKind> KindFromSignature(const std::string& path)
{
    constexpr std::int32_t LongestSignature = 8;
    const std::string start = ReadHexBytes(path, 0, LongestSignature);
    // No signature gives Dib: a ".dib" file starting with BM comes back as Bmp, whose row has the
    // same offsets.
    for (const Signature& signature : Signatures) {
        if (start.starts_with(signature.hex)) {
            return signature.kind;
        }
    }
    return std::nullopt;
}

std::optional<TileSetKind> KindOfTileSet(const std::string& path)
{
    if (const std::optional<TileSetKind> kind = KindFromSignature(path)) {
        return kind;
    }
    return KindFromExtension(path);
}

std::optional<TileSetSize> ProbeHeader(const std::string& path, TileSetKind kind)
{
    const HeaderLayout& layout = LayoutOf(kind);
    const std::optional<std::int16_t> width = FitSize(ReadField(path, layout.widthOffset, layout));
    const std::uint32_t heightField = ReadField(path, layout.heightOffset, layout);
    const std::optional<std::int16_t> height =
        layout.heightMayBeNegative ? FitSignedSize(heightField) : FitSize(heightField);
    if (!width || !height) {
        return std::nullopt;
    }
    return TileSetSize{*width, *height};
}

}  // namespace quil
