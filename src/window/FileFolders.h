#pragma once

#include "desktop/FileKind.h"

#include <QString>

namespace quil {

// The folders the file dialogs start in and the files last opened, by kind
// of file: what a feature's dialogs need of the window's file history.
class FileFolders {
public:
    virtual ~FileFolders() = default;

    // The folder the last file of this kind came from; empty before the
    // first (the dialog then starts in the working folder).
    virtual QString StartFolder(FileKind kind) const = 0;
    // Remembers the file's folder as the start of its kind's dialogs.
    virtual void NoteFolder(FileKind kind, const QString& path) = 0;
    // A file opened as this kind: first in the recent list, and its folder
    // the start of the kind's dialogs.
    virtual void NoteOpened(FileKind kind, const QString& path) = 0;
};

}  // namespace quil
