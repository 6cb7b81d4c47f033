/*
 * Turns exported C or assembler text back into the bytes its arrays stand for, so that tests can
 * compare them with the original data. Regular expressions find each array and its element size,
 * and AppendValues unpacks the numbers.
 */
#include "SourceArrays.h"

#include <QRegularExpression>

namespace quil {

namespace {

// Takes hexadecimal numbers only and skips other text between them. With elementBytes 2, 0x1234 is
// appended as 0x34, 0x12.
void AppendValues(const QString& values, int elementBytes, std::vector<std::uint8_t>& bytes)
{
    static const QRegularExpression number(QStringLiteral("0x([0-9A-Fa-f]+)"));
    for (const QRegularExpressionMatch& match : number.globalMatch(values)) {
        const std::uint32_t value = match.captured(1).toUInt(nullptr, 16);
        for (int b = 0; b < elementBytes; ++b) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * b)));
    }
}

}  // namespace

std::map<QString, std::vector<std::uint8_t>> ReadSourceArrays(const QString& text, bool assembler)
{
    std::map<QString, std::vector<std::uint8_t>> arrays;
    if (!assembler) {
        static const QRegularExpression array(
            QStringLiteral("const unsigned (short|int) (\\w+)\\[\\] = \\{([^}]*)\\};"));
        // The value list runs to the closing brace and may span several lines.
        for (const QRegularExpressionMatch& match : array.globalMatch(text))
            AppendValues(match.captured(3), match.captured(1) == QLatin1String("short") ? 2 : 4,
                         arrays[match.captured(2)]);
        return arrays;
    }
    static const QRegularExpression label(QStringLiteral("^(\\w+):$"));
    static const QRegularExpression line(QStringLiteral("^\\s+\\.(hword|word) (.*)$"));
    QString current;
    for (const QString& row : text.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch start = label.match(row); start.hasMatch()) {
            current = start.captured(1);
            // Creates the entry at once, so a label without data still shows up as an empty array.
            arrays[current];
        } else if (const QRegularExpressionMatch values = line.match(row); values.hasMatch() && !current.isEmpty()) {
            AppendValues(values.captured(2), values.captured(1) == QLatin1String("hword") ? 2 : 4, arrays[current]);
        }
    }
    return arrays;
}

}  // namespace quil
