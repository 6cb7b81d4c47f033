#pragma once

namespace quil {

class EditorWindow;

// Sizes picTileMap to the map document, paints every cell from picTileSet
// according to the document's entries (twoByteEntries: with flips and the
// tile range question, as 4BPP and 8BPP text maps hold them; otherwise
// 1-byte entries), then runs UpdateMapFrame and shows the picture. The brush
// controls are left as the user set them. False when the user chose to
// empty the map rather than replace the tiles it names that the set lacks.
bool DrawTileMap(EditorWindow& form, bool twoByteEntries);

// The question when entries name tiles the tile set lacks: AnswerYes
// replaces them with tile 0.
int AskReplaceMissingTiles(EditorWindow& form);

// picTileMap's size to the document's, 8 x 8 pixels a cell.
void FitMapPicture(EditorWindow& form);

// Fits the map scroll bars, the size text boxes and the size frame's
// caption to the size of picTileMap.
void UpdateMapFrame(EditorWindow& form);
// Only the scroll bars' part: their ranges for the picture as shown in the
// viewport.
void FitMapScrollBars(EditorWindow& form);

// Change handlers of the map scroll bars: move picTileMap by whole cells as
// shown.
void HTMScroll_Change(EditorWindow& form);
void VTMScroll_Change(EditorWindow& form);

}  // namespace quil
