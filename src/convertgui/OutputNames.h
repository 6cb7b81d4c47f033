#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quil {

// The names of a group of files written together (BASE.png, BASE.bin, ...).

// The path without one of the suffixes it may end in (in any case).
QString BaseOfOutput(const QString& path, const QStringList& suffixes);

// BASE and each suffix.
QStringList OutputPaths(const QString& base, const QStringList& suffixes);

// Asks once before files of the group that exist already are replaced;
// true when none exists or the user said Yes.
bool MayReplace(QWidget& owner, const QStringList& paths);

}  // namespace quil
