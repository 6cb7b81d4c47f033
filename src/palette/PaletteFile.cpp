/*
 * Picks the reader for a palette file. The content tests run first, in table order, and the first
 * match decides: if its reader then fails, that problem is returned and no other kind is tried.
 * Only unrecognised content is judged by the extension of its name, and both tables lead to
 * readers of the same signature.
 */
#include "palette/PaletteFile.h"

#include "palette/ByteFields.h"
#include "palette/PaletteReaders.h"
#include "palette/PaletteText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace quil {

namespace {

using Reader = PaletteRead (*)(std::span<const std::uint8_t>);

// "BM" alone could be the first colour of a raw palette: a bitmap also has
// zero reserved bytes and a known header size.
bool IsBitmap(std::span<const std::uint8_t> bytes)
{
    constexpr std::array<std::uint32_t, 6> kHeaderSizes{12, 40, 52, 56, 108, 124};
    // The size test stands before the reads, since the header size takes up bytes 14 to 17.
    return StartsWithText(bytes, "BM") && bytes.size() >= 18 && LittleEndian32(bytes, 6) == 0 &&
           std::find(kHeaderSizes.begin(), kHeaderSizes.end(), LittleEndian32(bytes, 14)) != kHeaderSizes.end();
}

bool IsJasc(std::span<const std::uint8_t> bytes) { return StartsWithText(bytes, "JASC-PAL"); }
bool IsGimp(std::span<const std::uint8_t> bytes) { return StartsWithText(bytes, "GIMP Palette"); }
bool IsPng(std::span<const std::uint8_t> bytes) { return StartsWithText(bytes, "\x89PNG\r\n\x1a\n"); }
bool IsGif(std::span<const std::uint8_t> bytes)
{
    return StartsWithText(bytes, "GIF87a") || StartsWithText(bytes, "GIF89a");
}

// A test on the first bytes paired with the reader for what it recognises; a new kind needs just
// one more row and a larger array size.
struct ContentKind {
    bool (*recognises)(std::span<const std::uint8_t>);
    Reader reader;
};

constexpr std::array<ContentKind, 5> kContentKinds{{
    {IsJasc, ReadJascPalette},
    {IsGimp, ReadGimpPalette},
    {IsPng, ReadPngColourTable},
    {IsBitmap, ReadBmpColourTable},
    {IsGif, ReadGifColourTable},
}};

// The extension is written with its dot and in lower case, to match what LowerExtension gives.
struct NamedKind {
    std::string_view extension;
    Reader reader;
};

// A ".pal" that is not JASC-PAL text holds raw console colours, as do the
// usual names of a converter's raw output.
constexpr std::array<NamedKind, 5> kNamedKinds{{
    {".pal", ReadRawPalette},
    {".bin", ReadRawPalette},
    {".gbapal", ReadRawPalette},
    {".act", ReadAdobeColourTable},
    {".gpl", ReadGimpPalette},
}};

std::string LowerExtension(std::string_view fileName)
{
    const std::size_t slash = fileName.find_last_of("/\\");
    // The folders are cut off first, so a dot in a folder name is not taken for an extension:
    // "my.files/colours" gives an empty string, which matches no row, and "a.b/Fire.PAL" gives
    // ".pal".
    const std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    if (dot == std::string_view::npos) return {};
    std::string extension(base.substr(dot));
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values, which bytes above 127 can be in a plain char.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Text written by some editors begins with a byte order mark.
std::span<const std::uint8_t> WithoutByteOrderMark(std::span<const std::uint8_t> bytes)
{
    return StartsWithText(bytes, "\xef\xbb\xbf") ? bytes.subspan(3) : bytes;
}

}  // namespace

PaletteRead ReadPaletteFile(std::span<const std::uint8_t> bytes, std::string_view fileName)
{
    if (bytes.empty()) return PaletteRead::Failed({PaletteProblemKind::Empty});
    const std::span<const std::uint8_t> content = WithoutByteOrderMark(bytes);
    for (const ContentKind& kind : kContentKinds) {
        if (kind.recognises(content)) return kind.reader(content);
    }
    const std::string extension = LowerExtension(fileName);
    for (const NamedKind& kind : kNamedKinds) {
        // The reader gets the bytes with any leading mark still there, because in a raw palette
        // those three bytes are colour data and dropping them would shift every colour after them.
        if (kind.extension == extension) return kind.reader(bytes);
    }
    return PaletteRead::Failed({PaletteProblemKind::NotAPalette});
}

}  // namespace quil
