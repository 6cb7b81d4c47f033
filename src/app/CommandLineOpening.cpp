#include "app/CommandLineOpening.h"

#include "app/CommandLine.h"
#include "app/FileOpening.h"
#include "tileset/ColorMode.h"

namespace quil {

void OpenCommandLine(frmMain& form, const CommandLine& line)
{
    if (line.mode) {
        ChooseColourMode(form, *line.mode);
    }
    OpenTileSetAndMap(form, line.tileSet, line.tileMap);
}

}  // namespace quil
