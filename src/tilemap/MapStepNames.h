#pragma once

#include <QString>

namespace quil {

// The names of the map's undo steps, as the Undo and Redo items show them.
// Every way of making such an edit records it under the same name.
inline const QString kPaintStep = QStringLiteral("Paint");
inline const QString kResizeStep = QStringLiteral("Resize");
inline const QString kPresetStep = QStringLiteral("Preset Size");
inline const QString kShiftStep = QStringLiteral("Shift");
inline const QString kChangePalettesStep = QStringLiteral("Change All Palettes");
inline const QString kOpenStep = QStringLiteral("Open TileMap");

}  // namespace quil
