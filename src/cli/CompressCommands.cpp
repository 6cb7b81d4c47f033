/*
 * Compresses or decompresses one file into another. Both commands read the input whole, convert it
 * in memory and save once, so a refusal on the way leaves the output path alone. They return no
 * text, so success prints nothing.
 */
#include "cli/CompressCommands.h"

#include "cli/CommandArguments.h"
#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "cli/DataFile.h"

namespace quil {

QString RunCompress(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption runLength(QStringLiteral("rle"), QStringLiteral("Run-length instead of LZ77."));
    // The option has to be added before ParseCommand, or the parser would reject "--rle" as
    // unknown.
    parser.addOption(runLength);
    ParseCommand(parser, arguments, 2);
    const QByteArray input = ReadWholeFile(parser.positionalArguments()[0]);
    const CompressionKind kind = parser.isSet(runLength) ? CompressionKind::RunLength : CompressionKind::Lz77;
    SaveAll({MakeOutput(parser.positionalArguments()[1], CompressedAs(BytesOf(input), kind))});
    return {};
}

QString RunDecompress(const QStringList& arguments)
{
    QCommandLineParser parser;
    ParseCommand(parser, arguments, 2);
    const QString path = parser.positionalArguments()[0];
    const QByteArray input = ReadWholeFile(path);
    // The file's name plays no part here, unlike in ReadDataFile: input that is no valid stream is
    // refused whatever its ending.
    const DecompressResult result = Decompress(BytesOf(input));
    if (!result.ok())
        throw CommandFailure{QStringLiteral("\"%1\": %2").arg(path, QString::fromStdString(Describe(result.status)))};
    SaveAll({MakeOutput(parser.positionalArguments()[1], result.bytes)});
    return {};
}

}  // namespace quil
