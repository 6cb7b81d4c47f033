/*
 * Turns a command's raw arguments into checked values. A command adds its options to a parser, has
 * ParseCommand read the line, and then asks for single values such as the mode or a colour. A
 * mistake leaves as a CommandFailure, so callers go on without checking results.
 */
#include "cli/CommandArguments.h"

#include "cli/CommandFailure.h"
#include "cli/CommandWords.h"

namespace quil {

namespace {

// Gives an empty string for a word that is not in kCommandWords, so the message built around it
// simply ends earlier.
QString UsageOf(const QString& word)
{
    for (const CommandWord& command : kCommandWords)
        if (word == QLatin1String(command.word.data(), static_cast<qsizetype>(command.word.size())))
            return QStringLiteral("Usage: quil ") + word + QLatin1Char(' ') +
                   QString::fromUtf8(command.usage.data(), static_cast<qsizetype>(command.usage.size()));
    return {};
}

}  // namespace

void ParseCommand(QCommandLineParser& parser, const QStringList& arguments, qsizetype positionals)
{
    // value(0) gives an empty string for an empty list, where indexing would be out of bounds.
    const QString word = arguments.value(0);
    // The parser takes the first argument as the program's name.
    if (!parser.parse(QStringList{QStringLiteral("quil")} + arguments.mid(1)))
        throw CommandFailure{parser.errorText() + QLatin1Char('\n') + UsageOf(word)};
    if (parser.positionalArguments().size() != positionals)
        throw CommandFailure{QStringLiteral("quil %1 takes %2.\n")
                                 .arg(word, positionals == 1 ? QStringLiteral("one file name") : QStringLiteral("two file names")) +
                             UsageOf(word)};
}

QCommandLineOption ModeOptionSpec()
{
    return {QStringLiteral("mode"), QStringLiteral("Colour mode: 4bpp, 8bpp or 8bpp-text."), QStringLiteral("MODE"),
            QStringLiteral("4bpp")};
}

TileMode ModeOption(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    // Without --mode this is the default that ModeOptionSpec declares, so an absent option takes
    // the same path as a given one.
    const QString value = parser.value(option);
    const std::optional<TileMode> mode = TileModeNamed(value.toStdString());
    if (!mode) throw CommandFailure{QStringLiteral("Unknown mode \"%1\": give 4bpp, 8bpp or 8bpp-text.").arg(value)};
    return *mode;
}

std::uint32_t ColourOption(const QString& text)
{
    const QString digits = text.startsWith(QLatin1Char('#')) ? text.mid(1) : text;
    bool ok = false;
    const std::uint32_t colour = digits.toUInt(&ok, 16);
    // The length test turns down short forms: "#fff" parses as 0xfff but has three digits.
    // "#ff8000" loses its "#" and gives 0xff8000.
    if (!ok || digits.size() != 6)
        throw CommandFailure{QStringLiteral("\"%1\" is no colour: give six hexadecimal digits, RRGGBB.").arg(text)};
    return colour;
}

}  // namespace quil
