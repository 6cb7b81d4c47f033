#pragma once

#include <QImage>

namespace quil {

class EditorWindow;

// The map as it is shown, without the cell marker: with palette colours an
// 8-bit indexed picture holding the palette in use, else the map picture.
QImage MapExportImage(EditorWindow& form);

// "&Export Map as PNG...": asks for a file name and writes MapExportImage
// there as PNG. A failed write leaves any file already there as it was.
void mnuExportMap_Click(EditorWindow& form);

}  // namespace quil
