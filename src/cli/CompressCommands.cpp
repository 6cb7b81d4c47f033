/*
 * Packs or unpacks one file into another. Both commands parse their two file names, read the input
 * whole, convert it in memory and save last, so a bad argument or stream stops them before the
 * output is touched. Success returns an empty text, as there is nothing to report.
 */
#include "cli/CompressCommands.h"

#include "cli/CommandArguments.h"
#include "cli/CommandFailure.h"
#include "cli/CommandFiles.h"
#include "cli/DataFile.h"

namespace quil {

std::string RunCompress(const std::vector<std::string>& arguments)
{
    OptionParser parser;
    parser.Add("rle");
    ParseCommand(parser, arguments, 2);
    const std::vector<std::uint8_t> input = ReadWholeFile(parser.Positionals()[0]);
    const CompressionKind kind = parser.IsSet("rle") ? CompressionKind::RunLength : CompressionKind::Lz77;
    SaveAll({MakeOutput(parser.Positionals()[1], CompressedAs(input, kind))});
    return {};
}

std::string RunDecompress(const std::vector<std::string>& arguments)
{
    OptionParser parser;
    ParseCommand(parser, arguments, 2);
    const std::string& path = parser.Positionals()[0];
    const std::vector<std::uint8_t> input = ReadWholeFile(path);
    const DecompressResult result = Decompress(input);
    // A damaged stream is reported with the input's path, and no partly unpacked bytes are saved.
    if (!result.ok()) throw CommandFailure{"\"" + path + "\": " + Describe(result.status)};
    SaveAll({MakeOutput(parser.Positionals()[1], result.bytes)});
    return {};
}

}  // namespace quil
