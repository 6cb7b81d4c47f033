/*
 * Turns the argument list into a CommandLine value that tells the caller to print a text, to fail
 * with one, or which files and mode to open; nothing is printed and the program is not ended here.
 * The parser must know its options and arguments before it parses, and the checks then run in a
 * fixed order in which the first that applies returns. The mode table supplies the help text, the
 * error text and the lookup, so the words offered and the words accepted stay the same.
 */
#include "app/CommandLine.h"

#include "window/ModeTable.h"
#include "cli/CommandWords.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace quil {

namespace {

// Also the size at which the second file is taken as the map, so raising it alone would leave the
// map of a two-file call unset.
constexpr qsizetype MostFiles = 2;

void Describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Editor for the background tile maps of Game Boy Advance games.") + QStringLiteral("\n\n") +
        QString::fromStdString(CommandListText()));
    // The brackets nest across both arguments: "[TILESET" and "[MAP]]" join in the usage line as
    // "[TILESET [MAP]]", since a map needs a tile set before it.
    parser.addPositionalArgument(QStringLiteral("TILESET"),
                                 QStringLiteral("Tile set image to open (BMP, DIB, GIF or PNG), "
                                                "or a project (.quilproj) to open alone."),
                                 QStringLiteral("[TILESET"));
    parser.addPositionalArgument(QStringLiteral("MAP"),
                                 QStringLiteral("TileMap file to open on it (.raw, .tmap or .bin)."),
                                 QStringLiteral("[MAP]]"));
}

QString VersionText()
{
    return QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
           QLatin1Char('\n');
}

QString ModeValues()
{
    QStringList values;
    for (const ModeRow& row : kModeRows) {
        values << QLatin1String(row.option);
    }
    return values.join(QStringLiteral(", "));
}

// The value name makes the parser demand a value. No default is registered, so without the option
// the mode stays unset.
QCommandLineOption ModeOption()
{
    return {QStringLiteral("mode"),
            QStringLiteral("Colour mode to open the files in: %1 (as the window starts: 4bpp).").arg(ModeValues()),
            QStringLiteral("MODE")};
}

// The match is exact, including case; an unknown word gives nullopt, which the caller reports.
std::optional<ColourMode> ModeNamed(const QString& value)
{
    for (const ModeRow& row : kModeRows) {
        if (value == QLatin1String(row.option)) {
            return row.mode;
        }
    }
    return std::nullopt;
}

// The help text covers the options added so far, so call this only once the parser is fully set
// up.
CommandLine Failure(const QString& reason, const QCommandLineParser& parser)
{
    return {CommandLine::Action::Fail, reason + QStringLiteral("\n\n") + parser.helpText(), {}, {}, {}, {}};
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    Describe(parser);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption mode = ModeOption();
    parser.addOption(mode);
    // Unlike process(), parse() returns errors instead of exiting. It expects the program name as
    // the first argument. An unknown option fails here even when help is also asked for.
    if (!parser.parse(arguments)) {
        return Failure(parser.errorText(), parser);
    }
    if (parser.isSet(help)) {
        return {CommandLine::Action::Print, parser.helpText(), {}, {}, {}, {}};
    }
    if (parser.isSet(version)) {
        return {CommandLine::Action::Print, VersionText(), {}, {}, {}, {}};
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > MostFiles) {
        return Failure(QStringLiteral("Too many files: give a tile set and at most one TileMap."), parser);
    }
    CommandLine line;
    if (parser.isSet(mode)) {
        const QString value = parser.value(mode);
        line.mode = ModeNamed(value);
        if (!line.mode) {
            return Failure(QStringLiteral("Unknown mode '%1': give one of %2.").arg(value, ModeValues()), parser);
        }
    }
    // The ending counts in any case, so GAME.QUILPROJ is a project too. A mode given with it is
    // already in line and is returned along with it.
    if (!files.isEmpty() && files[0].endsWith(QStringLiteral(".quilproj"), Qt::CaseInsensitive)) {
        if (files.size() > 1) {
            return Failure(QStringLiteral("A project opens alone: give no other file with it."), parser);
        }
        line.project = files[0];
        return line;
    }
    if (files.size() >= 1) {
        line.tileSet = files[0];
    }
    if (files.size() == MostFiles) {
        line.tileMap = files[1];
    }
    return line;
}

}  // namespace quil
