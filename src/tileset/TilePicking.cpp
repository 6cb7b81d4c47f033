#include "tileset/TilePicking.h"

#include "window/EditorWindow.h"
#include "codec/HexFunctions.h"
#include "codec/MapEntry.h"
#include "platform/FrameCaption.h"
#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "platform/RasterOps.h"
#include "tilemap/MapEditor.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace quil {

namespace {

constexpr int TileSize = 8;

bool IsInside(const PictureArea& picture, double x, double y)
{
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

void CopyTileIntoPreview(EditorWindow& form, int column, int row)
{
    BlockCopy(form.picSelected->image(), 0, 0, TileSize, TileSize, form.picTileSet->image(),
              column * TileSize, row * TileSize);
}

// The preview mirrored as the flips of a pick from the map say.
void MirrorByBrushFlips(EditorWindow& form)
{
    const QString& flips = form.State.BrushFlipBits;
    if (flips == QLatin1String("01")) {
        FlipPicture(*form.picSelected, 1);
    } else if (flips == QLatin1String("10")) {
        FlipPicture(*form.picSelected, 10);
    } else if (flips == QLatin1String("11")) {
        FlipPicture(*form.picSelected, 11);
    }
}

}  // namespace

void picTileSet_MouseDown(EditorWindow& form, int button, int shift, double x, double y)
{
    (void)shift;
    if (button != LeftButton || !IsInside(*form.picTileSet, x, y)) {
        return;
    }
    const int column = RoundHalfToEven(x) / TileSize;
    const int row = RoundHalfToEven(y) / TileSize;

    form.Editor->useControlsBrush();
    form.shpTileSet->place(column * TileSize - 1, row * TileSize - 1);
    SetFrameCaption(*form.frmTileSet, TileSetCaption(column, row));
    const int tilesPerRow = form.picTileSet->pictureWidth() / TileSize;
    form.lblTileNr->setText(QString::fromStdString(TileNumberLabel(column + row * tilesPerRow)));

    if (HasFlipBits(form.Mode())) {
        if (form.State.PickedFromMap) {
            CopyTileIntoPreview(form, column, row);
            MirrorByBrushFlips(form);
            form.State.PickedFromMap = false;
        } else {
            // Unchecking runs the boxes' handlers, which mirror the old image;
            // the copy below overwrites it.
            form.chkFlipH->setChecked(false);
            form.chkFlipV->setChecked(false);
            CopyTileIntoPreview(form, column, row);
        }
    } else {
        CopyTileIntoPreview(form, column, row);
    }
    form.picSelected->refresh();
    picSelected_Click(form);
}

void picTileSet_MouseMove(EditorWindow& form, int button, int shift, double x, double y)
{
    picTileSet_MouseDown(form, button, shift, x, y);
}

void picSelected_Click(EditorWindow& form)
{
    constexpr int Enlarged = 6 * TileSize;
    StretchCopy(form.picBig->image(), 0, 0, Enlarged, Enlarged, form.picSelected->image(), 0, 0,
                TileSize, TileSize);
    form.picBig->refresh();
}

}  // namespace quil
