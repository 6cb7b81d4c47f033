/*
 * Runs one command word and turns its result into an exit code and two texts. RunCommandLineTool
 * takes the process's arguments, RunCommand picks the handler by the first word, and only then is
 * anything printed. A CommandFailure thrown by a handler from the table becomes exit code 1 with
 * its message as the error text.
 */
#include "cli/CommandRunner.h"

#include "cli/CommandFailure.h"
#include "cli/CommandWords.h"
#include "cli/CompressCommands.h"
#include "cli/ImportCommand.h"
#include "cli/OptimiseCommand.h"
#include "cli/RenderCommand.h"
#include "cli/RomCommand.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <functional>
#include <sstream>

namespace quil {

namespace {

struct CommandHandler {
    const char* word;
    std::function<QString(const QStringList&)> run;
};

const CommandHandler kHandlers[] = {
    {"import", RunImport},
    {"render", RunRender},
    {"compress", RunCompress},
    {"decompress", RunDecompress},
    {"optimise", RunOptimise},
};

void Print(std::FILE* stream, const QString& text)
{
    // An empty text prints nothing, not even a blank line. A text that already ends in a new line
    // gets no second one.
    if (!text.isEmpty()) std::fputs((text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n')).toLocal8Bit().constData(), stream);
}

// The ROM command is written with standard strings and streams.
CommandOutcome RunRom(const QStringList& arguments)
{
    // encodeName gives the bytes the platform uses for file names, so paths among the words still
    // name the same files.
    std::vector<std::string> words;
    for (const QString& argument : arguments) words.push_back(QFile::encodeName(argument).toStdString());
    std::ostringstream out;
    std::ostringstream err;
    // The ROM command reports through its exit code, which is passed on unchanged, and its two
    // streams are collected here for the caller to print.
    const int exitCode = RunRomCommand(words, out, err);
    return {exitCode, QString::fromLocal8Bit(out.str()), QString::fromLocal8Bit(err.str())};
}

}  // namespace

CommandOutcome RunCommand(const QStringList& arguments)
{
    if (arguments.isEmpty()) return {1, {}, CommandListText()};
    // The ROM command gets the words after "rom", while the handlers in the table get the whole
    // list, command word included.
    if (arguments[0] == QLatin1String("rom")) return RunRom(arguments.mid(1));
    for (const CommandHandler& handler : kHandlers) {
        if (arguments[0] != QLatin1String(handler.word)) continue;
        try {
            return {0, handler.run(arguments), {}};
        } catch (const CommandFailure& failure) {
            return {1, {}, failure.message};
        }
    }
    return {1, {}, QStringLiteral("Unknown command \"%1\".\n").arg(arguments[0]) + CommandListText()};
}

int RunCommandLineTool(int argc, char* argv[])
{
    // The application object must exist before arguments() is asked for the list; mid(1) then
    // drops the program's name.
    const QCoreApplication application(argc, argv);
    const CommandOutcome outcome = RunCommand(QCoreApplication::arguments().mid(1));
    Print(stdout, outcome.output);
    Print(stderr, outcome.error);
    return outcome.exitCode;
}

}  // namespace quil
