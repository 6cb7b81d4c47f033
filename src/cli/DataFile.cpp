/*
 * Lets the commands treat compressed and plain data files alike. ReadDataFile unpacks where needed
 * and remembers the format; CompressedAs and CompressedSuffix use such a format to write data back
 * with a matching ending.
 */
#include "cli/DataFile.h"

#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "convert/Lz77Compressor.h"
#include "convert/RunLengthCompressor.h"

namespace quil {

DataFile ReadDataFile(const QString& path)
{
    const QByteArray file = ReadWholeFile(path);
    const std::span<const std::uint8_t> bytes = BytesOf(file);
    const bool namedCompressed = path.endsWith(QLatin1String(".lz"), Qt::CaseInsensitive) ||
                                 path.endsWith(QLatin1String(".rl"), Qt::CaseInsensitive);
    const CompressionKind kind = DetectCompression(bytes);
    // Plain data are copied out, as the span only views the local `file`. A name ending in ".lz"
    // goes on to Decompress even when nothing was detected, so that its status can explain the
    // refusal.
    if (kind == CompressionKind::None && !namedCompressed) return {{bytes.begin(), bytes.end()}, kind};
    DecompressResult result = Decompress(bytes);
    if (!result.ok())
        throw CommandFailure{QStringLiteral("\"%1\": %2").arg(path, QString::fromStdString(Describe(result.status)))};
    // Read from the first byte, because `kind` may be None when the name alone led here; 0x10
    // means LZ77 and other values count as run-length.
    return {std::move(result.bytes), bytes[0] == 0x10 ? CompressionKind::Lz77 : CompressionKind::RunLength};
}

std::vector<std::uint8_t> CompressedAs(std::span<const std::uint8_t> bytes, CompressionKind kind)
{
    if (kind == CompressionKind::None) return {bytes.begin(), bytes.end()};
    auto stream = kind == CompressionKind::Lz77 ? CompressLz77(bytes) : CompressRunLength(bytes);
    // An empty result is the compressors' refusal; it must be caught before the dereference below.
    if (!stream) throw CommandFailure{QStringLiteral("The data are too large to compress: 16 MB or more.")};
    return std::move(*stream);
}

QString CompressedSuffix(CompressionKind kind)
{
    // These endings are the ones ReadDataFile looks for, so a file named with them is read back as
    // compressed.
    switch (kind) {
    case CompressionKind::Lz77:
        return QStringLiteral(".lz");
    case CompressionKind::RunLength:
        return QStringLiteral(".rl");
    case CompressionKind::None:
        break;
    }
    return {};
}

}  // namespace quil
