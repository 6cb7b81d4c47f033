#pragma once

#include <QCommandLineParser>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string_view>

#include "convert/TileMode.h"

namespace quil {

// Reads "WORD ARGUMENTS..." with the parser's options, which must take
// exactly `positionals` file names; a mistake stops the command with the
// parser's reason and the command's usage.
void ParseCommand(QCommandLineParser& parser, const QStringList& arguments, qsizetype positionals);

// "--mode" as the parser read it; 4BPP when not given.
TileMode ModeOption(const QCommandLineParser& parser, const QCommandLineOption& option);

// "RRGGBB" or "#RRGGBB".
std::uint32_t ColourOption(const QString& text);

// The option "--mode 4bpp|8bpp|8bpp-text".
QCommandLineOption ModeOptionSpec();

}  // namespace quil
