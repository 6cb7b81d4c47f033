#pragma once

#include <string>
#include <vector>

namespace quil {

struct CommandOutcome {
    int exitCode = 0;
    std::string output;  // for standard output
    std::string error;   // for standard error
};

// Runs "WORD ARGUMENTS..." (the arguments after the program's name).
CommandOutcome RunCommand(const std::vector<std::string>& arguments);

// The process's way in for a command word: prints the outcome, each text
// ending in a new line, and returns the exit status.
int RunCommandLineTool(int argc, char* argv[]);

}  // namespace quil
