#pragma once

#include "convert/ImportResult.h"
#include "map/ColourMode.h"

#include <QString>

namespace quil {

class ConvertHost;

// Opens an import's BASE.png, BASE.pal and BASE.bin in the editor: the
// colour mode is switched first when it differs, the palette fills the banks
// from bank 0, and the map takes the picture's size. The palette colours
// view is turned on, as only it shows each cell in its own bank. Stops where
// the user stops one of the questions on the way.
void OpenImportedFiles(ConvertHost& host, const QString& base, const ImportResult& result, ColourMode windowMode);

}  // namespace quil
