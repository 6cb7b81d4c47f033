/*
 * Derives a file group's names from one chosen path and asks a single question about those already
 * on disk.
 */
#include "convertgui/OutputNames.h"

#include "platform/Dialogs.h"

#include <QFileInfo>

namespace quil {

QString BaseOfOutput(const QString& path, const QStringList& suffixes)
{
    // Only the first matching suffix is cut, and once: a.png.png gives a.png. A path with none of
    // them comes back unchanged.
    for (const QString& suffix : suffixes)
        if (path.endsWith(suffix, Qt::CaseInsensitive)) return path.chopped(suffix.size());
    return path;
}

QStringList OutputPaths(const QString& base, const QStringList& suffixes)
{
    QStringList paths;
    for (const QString& suffix : suffixes) paths << base + suffix;
    return paths;
}

bool MayReplace(QWidget& owner, const QStringList& paths)
{
    QStringList present;
    for (const QString& path : paths)
        if (QFileInfo::exists(path)) present << QFileInfo(path).fileName();
    if (present.isEmpty()) return true;
    // Any answer but Yes, such as closing the box, counts as a refusal.
    return MsgBox(&owner,
                  QStringLiteral("These files exist already:\n%1\nDo you want to replace them?")
                      .arg(present.join(QLatin1Char('\n'))),
                  MsgIcon::Exclamation, MsgButtons::YesNo, QStringLiteral("Replace Files")) == AnswerYes;
}

}  // namespace quil
