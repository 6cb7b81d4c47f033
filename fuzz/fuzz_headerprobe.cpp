// The tile set header probe on arbitrary bytes, as a file under each
// extension the dialog offers and one it does not. The kind must follow
// the signature, else the extension; the probed size must be what the
// header fields hold, as read here; the completeness check must end.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ScratchFolder.h"
#include "tileset/HeaderProbe.h"
#include "tileset/ImageCompleteness.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using quil::TileSetKind;

std::uint32_t ByteAt(const Bytes& file, std::size_t at)
{
    return at < file.size() ? file[at] : 0;
}

std::optional<TileSetKind> SignatureOf(const Bytes& file)
{
    const auto startsWith = [&](const char* signature, std::size_t length) {
        return file.size() >= length && std::memcmp(file.data(), signature, length) == 0;
    };
    if (startsWith("\x89PNG\r\n\x1a\n", 8)) return TileSetKind::Png;
    if (startsWith("GIF87a", 6) || startsWith("GIF89a", 6)) return TileSetKind::Gif;
    if (startsWith("BM", 2)) return TileSetKind::Bmp;
    return std::nullopt;
}

// Width and height as the header fields of the kind hold them, or nothing
// when one does not fit a signed 16-bit number.
std::optional<quil::TileSetSize> SizeOf(const Bytes& file, TileSetKind kind)
{
    std::int64_t width = 0;
    std::int64_t height = 0;
    if (kind == TileSetKind::Png) {
        for (std::size_t i = 0; i < 4; ++i) {
            width = width << 8 | ByteAt(file, 16 + i);
            height = height << 8 | ByteAt(file, 20 + i);
        }
    } else if (kind == TileSetKind::Gif) {
        width = ByteAt(file, 6) | ByteAt(file, 7) << 8;
        height = ByteAt(file, 8) | ByteAt(file, 9) << 8;
    } else {
        width = ByteAt(file, 18) | ByteAt(file, 19) << 8;
        height = std::abs(static_cast<std::int16_t>(ByteAt(file, 22) | ByteAt(file, 23) << 8));
    }
    if (width > 32767 || height > 32767) return std::nullopt;
    return quil::TileSetSize{static_cast<std::int16_t>(width), static_cast<std::int16_t>(height)};
}

struct Named {
    const char* extension;
    std::optional<TileSetKind> kind;
};

constexpr Named kExtensions[] = {
    {".png", TileSetKind::Png}, {".GIF", TileSetKind::Gif}, {".bmp", TileSetKind::Bmp},
    {".dib", TileSetKind::Dib}, {".tiles", std::nullopt},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const quil::fuzz::ScratchFolder folder("quil_fuzz_probe");
    const Bytes file(data, data + size);
    const std::optional<TileSetKind> signature = SignatureOf(file);
    for (const Named& named : kExtensions) {
        const std::string path = folder.File(std::string("set") + named.extension);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

        const std::optional<TileSetKind> kind = quil::KindOfTileSet(path);
        if (kind != (signature ? signature : named.kind))
            std::abort();
        if (!kind)
            continue;
        const std::optional<quil::TileSetSize> probed = quil::ProbeHeader(path, *kind);
        const std::optional<quil::TileSetSize> expected = SizeOf(file, *kind);
        if (probed.has_value() != expected.has_value() ||
            (probed && (probed->width != expected->width || probed->height != expected->height)))
            std::abort();
        quil::HoldsWholeImage(path, *kind);
    }
    return 0;
}
