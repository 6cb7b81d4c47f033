#pragma once

#include "convert/CompressionKind.h"
#include "convert/SourceOutput.h"

#include <string>

namespace quil {

class ConvertHost;

// The open map (as its file holds it) and the indexed tile set as console
// tile data, compressed in the format given, and the palette as the editor
// shows it, never compressed: it is copied straight to palette memory. It goes as far as the map's highest bank (4BPP)
// or the tile set's highest colour index (8BPP). Throws CommandFailure when
// the data are too large to compress.
SourceData SourceDataOf(ConvertHost& host, const std::string& name, CompressionKind compression);

}  // namespace quil
