#pragma once

#include <QString>
#include <QStringList>

namespace quil {

struct CommandOutcome {
    int exitCode = 0;
    QString output;  // for standard output
    QString error;   // for standard error
};

// Runs "WORD ARGUMENTS..." (the arguments after the program's name).
CommandOutcome RunCommand(const QStringList& arguments);

// The process's way in: without a display, no toolkit window system is
// started. Prints the outcome and returns the exit status.
int RunCommandLineTool(int argc, char* argv[]);

}  // namespace quil
