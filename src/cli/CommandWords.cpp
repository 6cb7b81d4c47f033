/*
 * Searches and lists the table of command words. The match is exact, including case.
 */
#include "cli/CommandWords.h"

namespace quil {

bool IsCommandWord(std::string_view word)
{
    for (const CommandWord& command : kCommandWords)
        if (command.word == word) return true;
    return false;
}

QString CommandListText()
{
    // The line breaks stand before the entries, so the text ends without one and whoever prints it
    // has to add it.
    QString text = QStringLiteral("Commands, run without a window:");
    for (const CommandWord& command : kCommandWords)
        text += QStringLiteral("\n  quil ") + QString::fromUtf8(command.word.data(), static_cast<qsizetype>(command.word.size())) +
                QLatin1Char(' ') + QString::fromUtf8(command.usage.data(), static_cast<qsizetype>(command.usage.size()));
    return text;
}

}  // namespace quil
