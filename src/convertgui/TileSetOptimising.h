#pragma once

namespace quil {

class ConvertHost;

// "&Optimise TileSet...": stores each tile of the open indexed tile set once
// (flipped copies too, where the mode has flip bits), drops the tiles no
// cell uses when the user says so, shows the counts, writes the new tile set
// where the user chooses, opens it and rewrites the map's entries to show
// the same picture: one undo step for both.
void mnuOptimiseTileSet_Click(ConvertHost& host);

}  // namespace quil
