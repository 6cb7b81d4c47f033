/*
 * Ties each command word to its usage text and to the function that runs it, and answers questions
 * about the words from that one table. Functions that return a text or throw are wrapped by
 * Reported, so that they take two streams and return an exit code like the ROM command.
 */
#include "cli/CommandWords.h"

#include "cli/CommandFailure.h"
#include "cli/CompressCommands.h"
#include "cli/ImportCommand.h"
#include "cli/OptimiseCommand.h"
#include "cli/RenderCommand.h"
#include "cli/RomCommand.h"

namespace quil {

namespace {

using TextCommand = std::string (*)(const std::vector<std::string>& arguments);

// A command whose steps throw CommandFailure and whose result is a line
// for standard output (or nothing).
template <TextCommand command>
int Reported(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    try {
        // The command finishes before anything is written to `out`, so a failed one leaves only
        // its message on `err`. A command with nothing to report, such as compress, returns an
        // empty text and prints nothing.
        const std::string text = command(arguments);
        if (!text.empty()) out << text;
        return 0;
    } catch (const CommandFailure& failure) {
        err << failure.message;
        return 1;
    }
}

// The ROM command takes the words after "rom".
int RunRom(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    // The list must hold at least the word "rom" itself, or begin() + 1 would pass its end.
    return RunRomCommand({arguments.begin() + 1, arguments.end()}, out, err);
}

}  // namespace

// A word is repeated when it has several forms. Entries with the same word carry the same
// function, so it does not matter which of them a search finds first. The order here is the order
// in the command list.
const std::vector<CommandWord> kCommandWords = {
    {"import",
     "IMAGE -o BASE [--mode 4bpp|8bpp|8bpp-text] [--no-flips] [--transparent RRGGBB] "
     "[--compress lz77|rle] [--source c|asm]",
     Reported<RunImport>},
    {"render",
     "TILESET MAP -o OUT.png [--palette FILE[:BANK]]... [--mode 4bpp|8bpp|8bpp-text] [--screenblock] "
     "[--width CELLS]",
     RunRender},
    {"render", "PROJECT.quilproj -o OUT.png [--size WxH] [--layers LIST]", RunRender},
    {"compress", "IN OUT [--rle]", Reported<RunCompress>},
    {"decompress", "IN OUT", Reported<RunDecompress>},
    {"optimise", "TILESET MAP -o BASE [--keep-unused] [--no-flips] [--mode 4bpp|8bpp|8bpp-text]",
     Reported<RunOptimise>},
    {"rom", kRomUsages[0], RunRom},
    {"rom", kRomUsages[1], RunRom},
    {"rom", kRomUsages[2], RunRom},
};

bool IsCommandWord(std::string_view word)
{
    // The comparison is exact, so "Import" or "--import" is no command word.
    for (const CommandWord& command : kCommandWords)
        if (command.word == word) return true;
    return false;
}

std::string CommandListText()
{
    std::string text = "Commands, run without a window:";
    for (const CommandWord& command : kCommandWords)
        text += "\n  quil " + std::string(command.word) + " " + std::string(command.usage);
    return text;
}

}  // namespace quil
