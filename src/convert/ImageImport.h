#pragma once

#include "convert/ImportOptions.h"
#include "convert/ImportResult.h"
#include "convert/SourcePicture.h"

namespace quil {

// Cuts the picture into 8 x 8 cells, colours them from a console palette
// and stores each distinct tile once: colours are cut to 15 bits first,
// tiles are compared after colour mapping, and the first occurrence in
// reading order is the one kept. Drawing the result's map from its tiles
// and palette gives the picture back in 15-bit colour.
ImportOutcome ImportImage(const SourcePicture& picture, const ImportOptions& options);

}  // namespace quil
