#pragma once

class QString;

namespace quil {

class frmMain;

// File > Open &Project...: after the question about unsaved changes, asks
// for a project file and opens what it names.
void mnuOpenProject_Click(frmMain& form);

// A project file given without the dialog (command line, drop, recent
// files): the question about unsaved changes, then the opening. A project
// file that cannot be read or is not valid is refused with a message that
// says why, and nothing changes. Fields of a scene's layers that cannot be
// used are listed in one message and take their defaults. Otherwise the
// colour mode and the screenblock order are set, then the tile set, the
// palettes, the map (at the project's size, when it gives one) and the view
// are opened as their commands would; a file it names that is missing, or a
// tile set that can't be read, gets a message naming it (and its layer),
// and the rest still opens.
void OpenProjectFile(frmMain& form, const QString& path);

// File > Save P&roject As...: asks for a file and writes the project of
// what is open, with paths relative to the project file's folder. The map's
// own unsaved changes stay unsaved: the project names the map's file.
void mnuSaveProject_Click(frmMain& form);
// Writes the window's project to this file; false after saying why not.
bool SaveProjectTo(frmMain& form, const QString& path);

// Connects the two File menu items to their commands.
void WireProjectCommands(frmMain& form);

// True when the path names a project file (by its extension, in any case).
bool IsProjectPath(const QString& path);

}  // namespace quil
