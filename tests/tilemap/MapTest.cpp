/*
 * Puts a form into a known state for the tile map tests and reads back what they compare. SetUp
 * loads the tile set first, since picking a brush and cutting out tiles both use its picture's
 * width. Commands go through the form's handlers with the dialog answer queued beforehand, while
 * SetMap and SetBytes write straight into the map. Cell and Tile cut equal 8 x 8 pieces from the
 * two pictures, so a drawn cell can be compared with its tile.
 */
#include "MapTest.h"

#include "platform/PictureArea.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapLoading.h"
#include "tileset/ColorMode.h"
#include "tileset/TilePicking.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>

namespace quil {

std::vector<std::uint8_t> EntryBytes(int tile, int palette, bool flipH, bool flipV)
{
    // Tile 7 with palette 2 gives 0x2007, stored low byte first as 07 20.
    const int value = tile | (flipH ? 1 << 10 : 0) | (flipV ? 1 << 11 : 0) | palette << 12;
    return {static_cast<std::uint8_t>(value & 0xff), static_cast<std::uint8_t>(value >> 8)};
}

void MapTest::SetUp()
{
    FormTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    LoadTileSet(256, 256);
}

QString MapTest::PathOf(const QString& name) const
{
    return folder.filePath(name);
}

QString MapTest::WriteFile(const QString& name, const std::vector<std::uint8_t>& bytes) const
{
    QFile file(PathOf(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    return file.fileName();
}

std::vector<std::uint8_t> MapTest::ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray content = file.readAll();
    return {content.begin(), content.end()};
}

void MapTest::LoadTileSet(int width, int height)
{
    const QString path = tileSets.bmp(width, height);
    OpenTileSet(*form, dialogs, path);
    ASSERT_EQ(form->State.TileSetPath, path);
    ASSERT_EQ(form->picTileSet->width(), width);
    // Clearing the records here lets a test count only the messages its own steps bring.
    dialogs.clearRecords();
}

void MapTest::SwitchTo8Bpp()
{
    dialogs.queueAnswer(AnswerYes);
    mnu8BPP_Click(form->TileSets());
    ASSERT_FALSE(form->Is4BPP());
    dialogs.clearRecords();
}

void MapTest::OpenMap(const QString& path)
{
    dialogs.queueFile(path);
    mnuOpenTileMap_Click(*form);
}

void MapTest::SetMap(int width, int height, const std::vector<std::uint8_t>& bytes)
{
    form->Map().replace(bytes, width, height);
    DrawTileMap(*form, form->Is4BPP());
}

void MapTest::SetBytes(const std::vector<std::uint8_t>& bytes)
{
    form->Map().replace(bytes, form->Map().width(), form->Map().height());
}

void MapTest::SelectBrush(int tile, int palette, bool flipH, bool flipV)
{
    // With 32 tiles a row, tile 40 is column 8, row 1, so the press lands at (64, 8).
    const int perRow = form->picTileSet->pictureWidth() / 8;
    picTileSet_MouseDown(form->TileSets(), 1, 0, (tile % perRow) * 8, (tile / perRow) * 8);
    form->cmbPal->setCurrentIndex(palette);
    form->chkFlipH->setChecked(flipH);
    form->chkFlipV->setChecked(flipV);
}

QImage MapTest::Cell(int column, int row) const
{
    return form->picTileMap->image().copy(column * 8, row * 8, 8, 8);
}

QImage MapTest::Tile(int tile) const
{
    const int perRow = form->picTileSet->pictureWidth() / 8;
    return form->picTileSet->image().copy((tile % perRow) * 8, (tile / perRow) * 8, 8, 8);
}

}  // namespace quil
