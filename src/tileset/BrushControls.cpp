/*
 * Reacts to the brush's flip boxes and palette list. The handlers store the brush's new bits as
 * text in the model's state, then bring the display up to date: the flip handlers mirror the
 * selected tile's picture and run its click handler, and the palette handler shows the brush
 * palette.
 */
#include "tileset/BrushControls.h"

#include "tileset/TileSetHost.h"
#include "window/EditorModel.h"
#include "window/MenuItems.h"
#include "window/WindowControls.h"
#include "codec/MapEntry.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "tileset/PaletteView.h"
#include "tileset/TilePicking.h"

#include <QCheckBox>
#include <QComboBox>

namespace quil {

namespace {

constexpr int TileSize = 8;

// Where the mirrored block starts and which way it runs, for each flip number.
struct Mirror {
    std::int16_t number;
    int left;
    int top;
    int width;
    int height;
};

// A negative size runs backwards from the start: number 1 begins at column 7 with width -8 and so
// covers columns 7 down to 0. Number 10 does this for rows and 11 for both.
constexpr Mirror Mirrors[] = {
    {1, TileSize - 1, 0, -TileSize, TileSize},
    {10, 0, TileSize - 1, TileSize, -TileSize},
    {11, TileSize - 1, TileSize - 1, -TileSize, -TileSize},
};

// Reads both boxes, so either handler stores the complete flip state.
void UpdateBrushFlipBits(TileSetHost& host)
{
    host.model().State.BrushFlipBits = QString::fromStdString(
        FlipBits(host.controls().chkFlipH->isChecked(), host.controls().chkFlipV->isChecked()));
}

}  // namespace

void FlipPicture(PictureArea& picture, std::int16_t number)
{
    if (number == 0) {
        return;
    }
    for (const Mirror& mirror : Mirrors) {
        if (mirror.number == number) {
            QImage& image = picture.image();
            StretchCopy(image, mirror.left, mirror.top, mirror.width, mirror.height, image, 0, 0,
                        TileSize, TileSize);
        }
    }
    picture.keepAsPicture();
}

void chkFlipH_Click(TileSetHost& host)
{
    UpdateBrushFlipBits(host);
    // Mirrors the picture as it stands, whether the box was ticked or cleared, because a second
    // flip cancels the first.
    FlipPicture(*host.controls().picSelected, 1);
    picSelected_Click(host.controls());
}

void chkFlipV_Click(TileSetHost& host)
{
    UpdateBrushFlipBits(host);
    FlipPicture(*host.controls().picSelected, 10);
    picSelected_Click(host.controls());
}

void cmbPal_Click(TileSetHost& host)
{
    host.model().State.BrushPaletteBits = QString::fromStdString(PaletteBits(host.controls().cmbPal->currentIndex()));
    ShowBrushPalette(host);
}

}  // namespace quil
