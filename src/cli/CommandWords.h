#pragma once

#include "cli/RomCommand.h"

#include <QString>

#include <string_view>

namespace quil {

// The words that make "quil WORD ..." a command run without a window.
struct CommandWord {
    std::string_view word;
    std::string_view usage;  // the arguments after the word
};

inline constexpr CommandWord kCommandWords[] = {
    {"import", "IMAGE -o BASE [--mode 4bpp|8bpp|8bpp-text] [--no-flips] [--transparent RRGGBB] "
               "[--compress lz77|rle] [--source c|asm]"},
    {"render", "TILESET MAP -o OUT.png [--palette FILE[:BANK]]... [--mode 4bpp|8bpp|8bpp-text] [--screenblock] "
               "[--width CELLS]"},
    {"compress", "IN OUT [--rle]"},
    {"decompress", "IN OUT"},
    {"optimise", "TILESET MAP -o BASE [--keep-unused] [--no-flips] [--mode 4bpp|8bpp|8bpp-text]"},
    {"rom", kRomUsages[0]},
    {"rom", kRomUsages[1]},
    {"rom", kRomUsages[2]},
};

bool IsCommandWord(std::string_view word);

// The commands as the editor's --help lists them.
QString CommandListText();

}  // namespace quil
