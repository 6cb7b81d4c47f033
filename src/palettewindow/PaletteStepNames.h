#pragma once

#include <QString>

namespace quil {

// The names of the palette's undo steps, as the Undo and Redo items show them.
inline const QString kLoadPaletteStep = QStringLiteral("Load Palette");
inline const QString kEditColourStep = QStringLiteral("Edit Colour");
inline const QString kClearPaletteStep = QStringLiteral("Clear Palette");

}  // namespace quil
