#pragma once

#include "cli/CommandFiles.h"
#include "convert/CompressionKind.h"
#include "convert/ImportResult.h"

#include <string>
#include <vector>

namespace quil {

// An import's three files: BASE.png (the tile set, indexed, in the
// palette's colours), BASE.bin (the map; .bin.lz or .bin.rl compressed) and
// BASE.pal (JASC-PAL).
std::vector<OutputFile> ImportedFiles(const ImportResult& result, const std::string& base, CompressionKind compression);

}  // namespace quil
