#include "tilemap/CompressedMaps.h"

#include "window/EditorWindow.h"
#include "cli/DataFile.h"
#include "platform/Dialogs.h"

#include <QFileInfo>

namespace quil {

namespace {

bool NamedCompressed(const QString& path)
{
    return path.endsWith(QLatin1String(".lz"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".rl"), Qt::CaseInsensitive);
}

// The LZ77 type byte; the run-length one is 0x30.
constexpr std::uint8_t kLz77Type = 0x10;

}  // namespace

std::size_t MapFileReadLimit(std::int64_t largestMap)
{
    // A literal costs 9 bits in LZ77, a byte in 128 one more in run-length;
    // the header and padding 8 bytes.
    return static_cast<std::size_t>(largestMap) * 9 / 8 + 16;
}

QString UnpackMapBytes(EditorWindow& form, const QString& path, std::vector<std::uint8_t>& bytes)
{
    form.MapCompression = DetectCompression(bytes);
    if (form.MapCompression == CompressionKind::None && !NamedCompressed(path)) return {};
    DecompressResult result = Decompress(bytes);
    if (!result.ok()) {
        form.MapCompression = CompressionKind::None;
        return QString::fromStdString(Describe(result.status));
    }
    form.MapCompression = bytes[0] == kLz77Type ? CompressionKind::Lz77 : CompressionKind::RunLength;
    bytes = std::move(result.bytes);
    return {};
}

bool UnpackMapFile(EditorWindow& form, const QString& path, std::vector<std::uint8_t>& bytes)
{
    const QString problem = UnpackMapBytes(form, path, bytes);
    if (problem.isEmpty()) return true;
    MsgBox(form.mainWindow(),
           QStringLiteral("The TileMap file \"%1\" couldn't be decompressed.\n%2").arg(QFileInfo(path).fileName(), problem),
           MsgIcon::Stop, MsgButtons::OK, QStringLiteral("ERROR"));
    return false;
}

// A map is far below the compressors' 16 MB limit, so CompressedAs never
// refuses it.
std::vector<std::uint8_t> BytesToWrite(const EditorWindow& form, std::vector<std::uint8_t> bytes)
{
    if (form.MapCompression == CompressionKind::None) return bytes;
    return CompressedAs(bytes, form.MapCompression);
}

}  // namespace quil
