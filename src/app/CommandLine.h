#pragma once

#include "map/ColourMode.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quil {

// What the command line "quil [--mode MODE] [TILESET [MAP]]" or
// "quil PROJECT" asks for.
struct CommandLine {
    enum class Action {
        Run,    // start the editor, then open the files given
        Print,  // --help or --version: print Text to standard output, exit 0
        Fail,   // a wrong command line: print Text to standard error, exit 1
    };
    Action action = Action::Run;
    QString text;
    std::optional<QString> tileSet;
    std::optional<QString> tileMap;
    std::optional<QString> project;  // "quil game.quilproj": opened alone
    // The colour mode to open the files in; the window's own when not given.
    std::optional<ColourMode> mode;
};

// The arguments as the process got them, the program first. The
// application's name and version must be set.
CommandLine ParseCommandLine(const QStringList& arguments);

}  // namespace quil
