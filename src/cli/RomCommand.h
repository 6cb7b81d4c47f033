#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace quil {

// "quil rom list|extract|insert ...", the words after "rom": lists the
// compressed blocks of a ROM image, writes one out, or puts a file's data
// into the image with every pointer repointed. Errors go to err with exit
// status 1, and the image is left as it was.
int RunRomCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The sub-commands' arguments, for the program's list of commands.
inline constexpr const char* kRomUsages[] = {
    "list GAME.gba [--all]",
    "extract GAME.gba OFFSET -o OUT [--raw LENGTH]",
    "insert GAME.gba IN (--at OFFSET | --free [--from OFFSET]) [--repoint OLDOFFSET] [--compress lz77|rle] "
    "[--free-byte ff|00]",
};

// "Usage:" and a line for each sub-command.
std::string RomUsageText();

}  // namespace quil
