/*
 * Shrinks a tile set and rewrites its map to match. The tile set and map are read first,
 * OptimiseTileSet works on the colour indices and the map's bytes, and both results are saved
 * together, since the new map fits only the new tile set. The map's compression travels with it
 * from reading to writing.
 */
#include "cli/OptimiseCommand.h"

#include "cli/CommandArguments.h"
#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "cli/DataFile.h"
#include "cli/PictureFiles.h"
#include "convert/PngWriter.h"
#include "convert/TileSetOptimiser.h"

namespace quil {

QString RunOptimise(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption output(QStringLiteral("o"), QStringLiteral("Base name of the files written."),
                                    QStringLiteral("BASE"));
    const QCommandLineOption keepUnused(QStringLiteral("keep-unused"), QStringLiteral("Keep tiles no cell shows."));
    const QCommandLineOption noFlips(QStringLiteral("no-flips"), QStringLiteral("Do not merge flipped tiles."));
    const QCommandLineOption mode = ModeOptionSpec();
    parser.addOptions({output, keepUnused, noFlips, mode});
    ParseCommand(parser, arguments, 2);
    if (!parser.isSet(output)) throw CommandFailure{QStringLiteral("quil optimise needs -o BASE.")};
    // Read before the files are opened, so a misspelt mode is reported first.
    const TileMode tileMode = ModeOption(parser, mode);

    const TileSetPicture tileSet = ReadTileSet(parser.positionalArguments()[0]);
    if (!tileSet.indexed)
        throw CommandFailure{QStringLiteral("The tile set is not an indexed picture; only its colour indices tell tiles apart.")};
    const DataFile map = ReadDataFile(parser.positionalArguments()[1]);
    // Both switches are negated options: without --no-flips and --keep-unused both are true, so
    // flipped copies are merged and unused tiles dropped.
    const OptimiseOutcome outcome =
        OptimiseTileSet(tileSet.sheet, map.bytes, tileMode, {!parser.isSet(noFlips), !parser.isSet(keepUnused)});
    if (!outcome.ok()) throw CommandFailure{QString::fromStdString(*outcome.refusal)};
    const OptimiseResult& result = outcome.result;
    std::vector<std::uint32_t> colours = tileSet.colours;
    // A PNG colour table needs at least one entry, so a tile set that brought none gets opaque
    // black.
    if (colours.empty()) colours.push_back(0xff000000u);

    const QString base = parser.value(output);
    // An input map read as LZ77 is packed again and saved as BASE.bin.lz; a plain one becomes
    // BASE.bin.
    SaveAll({MakeOutput(base + QStringLiteral(".png"),
                        EncodeIndexedPng(result.tiles.width, result.tiles.height, result.tiles.indices, colours)),
             MakeOutput(base + QStringLiteral(".bin") + CompressedSuffix(map.compression),
                        CompressedAs(result.mapBytes, map.compression))});
    return QStringLiteral("%1 tiles before, %2 after: %3 merged, %4 unused dropped.")
        .arg(result.tilesBefore)
        .arg(result.tilesAfter)
        .arg(result.merged)
        .arg(result.dropped);
}

}  // namespace quil
