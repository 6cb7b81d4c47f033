/*
 * Applies a parsed command line to the window: the colour mode when one is given, then either the
 * project alone or the tile set and map.
 */
#include "app/CommandLineOpening.h"

#include "app/CommandLine.h"
#include "app/FileOpening.h"
#include "app/ProjectCommands.h"
#include "app/frmMain.h"
#include "tileset/ColorMode.h"

namespace quil {

void OpenCommandLine(frmMain& form, const CommandLine& line)
{
    if (line.mode) {
        ChooseColourMode(form.TileSets(), *line.mode);
    }
    if (line.project) {
        OpenProjectFile(form, *line.project);
        return;
    }
    OpenTileSetAndMap(form, line.tileSet, line.tileMap);
}

}  // namespace quil
