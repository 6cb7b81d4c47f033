#pragma once

#include "platform/Dialogs.h"

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace quil {

// Runs one open or save file dialog for a command and returns the chosen
// path. The filter is "|"-separated pairs of description and patterns
// ("Description|*.a;*.b|..."; the last "|" may be missing); the flags are
// the classic open-file flag values (0x1000 file must exist, 0x800 path
// must exist, 0x4 hide read-only, 0x2 ask before overwriting). A second
// dialog of the same object starts with the filter entry the first one
// ended on. Paths of any length come back whole.
class clsCommonDialog {
public:
    // The chosen path with surrounding spaces removed, or empty when the
    // user cancelled.
    QString ShowOpen(QWidget* owner, const QString& title, const QString& initialDir,
                     const QString& filter, std::int32_t flags);
    QString ShowSave(QWidget* owner, const QString& title, const QString& fileName,
                     const QString& initialDir, const QString& filter, std::int32_t flags);

    // The path the last successful ShowOpen returned.
    QString LastOpenedPath() const;
    // The 1-based filter entry selected when a dialog last succeeded; 0 before.
    std::int32_t FilterIndex() const;

    static std::vector<FileFilter> ParseFilter(const QString& filter);
    static unsigned ToDialogOptions(std::int32_t flags);

private:
    QString run(FileDialogRequest request, const QString& filter, std::int32_t flags);

    QString lastOpenedPath_;
    std::int32_t filterIndex_ = 0;
    // The entry the next dialog selects at start (0: the first).
    int startFilter_ = 0;
};

}  // namespace quil
