#pragma once

namespace quil {

class ConvertHost;

// The conversion commands' menu items: File > Import Image... after Save
// Palette As..., File > Export Source... after Export Map as PNG..., and
// Edit > Optimise TileSet... last.
void BuildConvertMenus(ConvertHost& host);
void WireConvertHandlers(ConvertHost& host);

// The commands that work on the open tile set are enabled only while an
// indexed one is open.
void UpdateConvertCommands(ConvertHost& host);

}  // namespace quil
