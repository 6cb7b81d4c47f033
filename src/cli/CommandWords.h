#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace quil {

// One command run without a window: it gets "WORD ARGUMENTS..." (the
// arguments after the program's name), writes what it tells to out and
// its refusals to err, and returns the process's exit status.
using CommandRun = int (*)(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// The words that make "quil WORD ..." a command run without a window. A
// command of several forms has a row for each, all running one function.
struct CommandWord {
    std::string_view word;
    std::string_view usage;  // the arguments after the word
    CommandRun run;
};

extern const std::vector<CommandWord> kCommandWords;

bool IsCommandWord(std::string_view word);

// The commands as the editor's --help lists them.
std::string CommandListText();

}  // namespace quil
