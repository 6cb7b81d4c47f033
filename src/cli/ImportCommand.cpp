/*
 * Converts a picture into a tile set, a map and a palette, with source arrays on request.
 * RunImport checks the options, reads the picture and has ImportImage do the conversion.
 * ImportedFiles and SourceFilesOf then turn the one result into files in memory. A single SaveAll
 * at the end writes them, so a mistake found at any earlier step leaves the disk unchanged.
 */
#include "cli/ImportCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "cli/DataFile.h"
#include "cli/ImportOutputs.h"
#include "cli/PictureFiles.h"
#include "convert/ConsoleTileData.h"
#include "convert/ImageImport.h"
#include "convert/PaletteOutput.h"
#include "convert/SafeIdentifier.h"
#include "convert/SourceOutput.h"

#include <QFileInfo>

namespace quil {

namespace {

// An option that was not given reads as an empty string, which therefore means no compression.
CompressionKind CompressionOption(const QString& value)
{
    if (value.isEmpty()) return CompressionKind::None;
    if (value == QLatin1String("lz77")) return CompressionKind::Lz77;
    if (value == QLatin1String("rle")) return CompressionKind::RunLength;
    throw CommandFailure{QStringLiteral("Unknown compression \"%1\": give lz77 or rle.").arg(value)};
}

// The arrays are named after the picture ("title-screen 2.png" gives
// title_screen_2_map and so on).
std::vector<OutputFile> SourceFilesOf(const ImportResult& result, const QString& image, const QString& base,
                                      const QString& kind, CompressionKind compression)
{
    // Empty means that --source was not given, so the import adds no source files.
    if (kind.isEmpty()) return {};
    if (kind != QLatin1String("c") && kind != QLatin1String("asm"))
        throw CommandFailure{QStringLiteral("Unknown source kind \"%1\": give c or asm.").arg(kind)};
    SourceData data;
    data.name = SafeIdentifier(QFileInfo(image).fileName().toStdString());
    // The map and tile arrays take the chosen compression, while the palette below stays raw.
    data.map = CompressedAs(result.mapBytes, compression);
    // The tile count limits the data to the tiles the import made.
    data.tiles = CompressedAs(ConsoleTileData(result.tiles, result.mode, result.counts.tiles), compression);
    // The span ends at the colours in use, so the array carries none of the palette's remaining
    // entries.
    data.palette = RawBytesOfColours(std::span(result.palette).first(static_cast<std::size_t>(result.paletteColours)));
    // The directory is dropped because the body and header are written side by side: with base
    // "out/title" the C source is given "title.h", while the file goes to "out/title.h".
    const QString headerName = QFileInfo(base).fileName() + QStringLiteral(".h");
    const SourceFiles files =
        kind == QLatin1String("c") ? CSource(data, headerName.toStdString()) : AsmSource(data);
    return {MakeOutput(base + (kind == QLatin1String("c") ? QStringLiteral(".c") : QStringLiteral(".s")), files.body),
            MakeOutput(base + QStringLiteral(".h"), files.header)};
}

}  // namespace

QString RunImport(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringLiteral("o"), QStringLiteral("Base name of the files written."),
                                    QStringLiteral("BASE"));
    const QCommandLineOption mode = ModeOptionSpec();
    const QCommandLineOption noFlips(QStringLiteral("no-flips"), QStringLiteral("Do not merge flipped tiles."));
    const QCommandLineOption transparent(QStringLiteral("transparent"), QStringLiteral("Transparent colour."),
                                         QStringLiteral("RRGGBB"));
    const QCommandLineOption compress(QStringLiteral("compress"), QStringLiteral("lz77 or rle."),
                                      QStringLiteral("KIND"));
    const QCommandLineOption source(QStringLiteral("source"), QStringLiteral("c or asm."), QStringLiteral("KIND"));
    parser.addOptions({output, mode, noFlips, transparent, compress, source});
    ParseCommand(parser, arguments, 1);
    // QCommandLineParser has no notion of a required option, so a missing -o must be tested by
    // hand.
    if (!parser.isSet(output)) throw CommandFailure{QStringLiteral("quil import needs -o BASE.")};

    ImportOptions options;
    options.mode = ModeOption(parser, mode);
    options.mergeFlipped = !parser.isSet(noFlips);
    // Left at its default when not given, since ColourOption would refuse the empty text.
    if (parser.isSet(transparent)) options.transparent = ColourOption(parser.value(transparent));
    const CompressionKind compression = CompressionOption(parser.value(compress));
    const QString base = parser.value(output);
    // Its spelling is checked later, in SourceFilesOf, which still comes before anything is saved.
    const QString sourceKind = parser.value(source);

    const QString image = parser.positionalArguments()[0];
    const ImportOutcome outcome = ImportImage(ReadPicture(image), options);
    // A refusal must stop the command here, as the lines below use the result without testing it
    // again.
    if (!outcome.ok()) throw CommandFailure{QString::fromStdString(*outcome.refusal)};
    const ImportResult& result = outcome.result;
    std::vector<OutputFile> files = ImportedFiles(result, base, compression);
    // The loop keeps the returned list alive until it ends, so its entries can be moved out rather
    // than copied.
    for (OutputFile& file : SourceFilesOf(result, image, base, sourceKind, compression)) files.push_back(std::move(file));
    SaveAll(files);
    return QStringLiteral("%1 x %2 cells: %3 tiles (%4 cells merged), %5 banks, %6 colours.")
        .arg(result.mapWidthCells)
        .arg(result.mapHeightCells)
        .arg(result.counts.tiles)
        .arg(result.counts.merged)
        .arg(result.counts.banks)
        .arg(result.counts.colours);
}

}  // namespace quil
