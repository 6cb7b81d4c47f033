/*
 * Makes the tile under the pointer the brush's tile. A press or drag on the tile set is turned
 * into a column and row, from which the outline, caption, number label and 8 x 8 preview follow,
 * and picSelected_Click then enlarges the preview. State.PickedFromMap decides the flips: a pick
 * that came from the map keeps them once, while a direct pick clears the flip boxes.
 */
#include "tileset/TilePicking.h"

#include "codec/HexFunctions.h"
#include "codec/MapEntry.h"
#include "platform/FrameCaption.h"
#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "tilemap/MapEditor.h"
#include "tileset/BrushControls.h"
#include "tileset/TileSetHost.h"
#include "window/EditorModel.h"
#include "window/EditorState.h"
#include "window/WindowControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace quil {

namespace {

constexpr int TileSize = 8;

bool IsInside(const PictureArea& picture, double x, double y)
{
    // The last whole pixel is the limit. In a picture 128 wide, 127 passes, but 127.5 is refused;
    // it would round to 128 and give column 16, past the last tile.
    return x >= 0 && x <= picture.pictureWidth() - 1 && y >= 0 && y <= picture.pictureHeight() - 1;
}

// Whole pixels, halves going to the even neighbour.
int RoundHalfToEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

QString TwoDigits(int number)
{
    return QString::fromStdString(FixWidth(std::to_string(number), 2));
}

QString TileSetCaption(int column, int row)
{
    return QStringLiteral("TileSet [X = %1 | Y = %2]").arg(TwoDigits(column), TwoDigits(row));
}

void CopyTileIntoPreview(const TilePickingParts& parts, int column, int row)
{
    BlockCopy(parts.controls.picSelected->image(), 0, 0, TileSize, TileSize, parts.controls.picTileSet->image(),
              column * TileSize, row * TileSize);
}

// The preview mirrored as the flips of a pick from the map say.
void MirrorByBrushFlips(const TilePickingParts& parts)
{
    // The text holds two binary digits, and FlipPicture takes the same digits as a decimal number.
    // Any other text, "00" included, leaves the copy unmirrored.
    const QString& flips = parts.state.BrushFlipBits;
    if (flips == QLatin1String("01")) {
        FlipPicture(*parts.controls.picSelected, 1);
    } else if (flips == QLatin1String("10")) {
        FlipPicture(*parts.controls.picSelected, 10);
    } else if (flips == QLatin1String("11")) {
        FlipPicture(*parts.controls.picSelected, 11);
    }
}

}  // namespace

TilePickingParts::TilePickingParts(TileSetHost& host)
    : controls(host.controls()), state(host.model().State), editor(*host.model().Editor), mode(host.mode())
{
}

void picTileSet_MouseDown(const TilePickingParts& parts, int button, int shift, double x, double y)
{
    (void)shift;
    // Also ends moves made without the left button, which picTileSet_MouseMove passes on
    // unfiltered.
    if (button != LeftButton || !IsInside(*parts.controls.picTileSet, x, y)) {
        return;
    }
    // Rounding comes before the division: 7.4 becomes 7 and falls in column 0, 7.5 becomes 8 and
    // falls in column 1.
    const int column = RoundHalfToEven(x) / TileSize;
    const int row = RoundHalfToEven(y) / TileSize;

    parts.editor.useControlsBrush();
    // The outline starts one pixel outside the tile: column 3 begins at pixel 24, so it is placed
    // at 23.
    parts.controls.shpTileSet->place(column * TileSize - 1, row * TileSize - 1);
    SetFrameCaption(*parts.controls.frmTileSet, TileSetCaption(column, row));
    // Tiles are numbered row by row. A picture 128 wide has 16 a row, so column 3 in row 2 is tile
    // 3 + 2 * 16 = 35.
    const int tilesPerRow = parts.controls.picTileSet->pictureWidth() / TileSize;
    parts.controls.lblTileNr->setText(QString::fromStdString(TileNumberLabel(column + row * tilesPerRow)));

    if (HasFlipBits(parts.mode)) {
        if (parts.state.PickedFromMap) {
            CopyTileIntoPreview(parts, column, row);
            MirrorByBrushFlips(parts);
            // Used up by this pick, so the next one on the tile set starts unflipped.
            parts.state.PickedFromMap = false;
        } else {
            // Unchecking runs the boxes' handlers, which mirror the old image;
            // the copy below overwrites it.
            parts.controls.chkFlipH->setChecked(false);
            parts.controls.chkFlipV->setChecked(false);
            CopyTileIntoPreview(parts, column, row);
        }
    } else {
        CopyTileIntoPreview(parts, column, row);
    }
    parts.controls.picSelected->refresh();
    // The enlargement is copied from the preview, so it must follow the copying and mirroring.
    picSelected_Click(parts.controls);
}

void picTileSet_MouseMove(const TilePickingParts& parts, int button, int shift, double x, double y)
{
    picTileSet_MouseDown(parts, button, shift, x, y);
}

void picSelected_Click(WindowControls& controls)
{
    // Six times the tile size: the 8 x 8 preview fills 48 x 48 pixels.
    constexpr int Enlarged = 6 * TileSize;
    StretchCopy(controls.picBig->image(), 0, 0, Enlarged, Enlarged, controls.picSelected->image(), 0, 0,
                TileSize, TileSize);
    controls.picBig->refresh();
}

}  // namespace quil
