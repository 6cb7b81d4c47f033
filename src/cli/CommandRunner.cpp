#include "cli/CommandRunner.h"

#include "cli/CommandWords.h"

#include <cstdio>
#include <sstream>

namespace quil {

namespace {

void Print(std::FILE* stream, const std::string& text)
{
    if (text.empty()) return;
    std::fputs(text.c_str(), stream);
    if (text.back() != '\n') std::fputc('\n', stream);
}

}  // namespace

CommandOutcome RunCommand(const std::vector<std::string>& arguments)
{
    if (arguments.empty()) return {1, {}, CommandListText()};
    for (const CommandWord& command : kCommandWords) {
        if (arguments[0] != command.word) continue;
        std::ostringstream out;
        std::ostringstream err;
        const int status = command.run(arguments, out, err);
        return {status, out.str(), err.str()};
    }
    return {1, {}, "Unknown command \"" + arguments[0] + "\".\n" + CommandListText()};
}

int RunCommandLineTool(int argc, char* argv[])
{
    const CommandOutcome outcome = RunCommand(std::vector<std::string>(argv + 1, argv + argc));
    Print(stdout, outcome.output);
    Print(stderr, outcome.error);
    return outcome.exitCode;
}

}  // namespace quil
