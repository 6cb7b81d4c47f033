#include "tileset/BrushControls.h"

#include "window/EditorWindow.h"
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

constexpr Mirror Mirrors[] = {
    {1, TileSize - 1, 0, -TileSize, TileSize},
    {10, 0, TileSize - 1, TileSize, -TileSize},
    {11, TileSize - 1, TileSize - 1, -TileSize, -TileSize},
};

void UpdateBrushFlipBits(EditorWindow& form)
{
    form.State.BrushFlipBits = QString::fromStdString(
        FlipBits(form.chkFlipH->isChecked(), form.chkFlipV->isChecked()));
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

void chkFlipH_Click(EditorWindow& form)
{
    UpdateBrushFlipBits(form);
    FlipPicture(*form.picSelected, 1);
    picSelected_Click(form);
}

void chkFlipV_Click(EditorWindow& form)
{
    UpdateBrushFlipBits(form);
    FlipPicture(*form.picSelected, 10);
    picSelected_Click(form);
}

void cmbPal_Click(EditorWindow& form)
{
    form.State.BrushPaletteBits = QString::fromStdString(PaletteBits(form.cmbPal->currentIndex()));
    ShowBrushPalette(form);
}

}  // namespace quil
