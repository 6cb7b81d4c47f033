#pragma once

class QString;

namespace quil {

class frmMain;

// "Open &Palette...": asks for a palette file and makes its colours the
// palette of the palette colours view. A file that is no readable palette
// is refused with a message naming the problem, and nothing changes.
void mnuOpenPalette_Click(frmMain& form);

// The same without the dialog, for a path given otherwise (recent files).
void OpenPaletteFile(frmMain& form, const QString& path);

}  // namespace quil
