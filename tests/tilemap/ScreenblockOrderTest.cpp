#include "MapTest.h"

#include "platform/PictureArea.h"
#include "platform/TextBox.h"
#include "tilemap/MapSaving.h"

#include <QAction>
#include <QCheckBox>
#include <QTest>

namespace quil {
namespace {

using ByteList = std::vector<std::uint8_t>;

// Every cell of a map up to 64 x 64 has an entry of its own: its number
// split into a tile (below 1024) and a palette.
ByteList CellEntry(int x, int y)
{
    const int number = y * 64 + x;
    return EntryBytes(number % 1024, number / 1024);
}

void Append(ByteList& bytes, const ByteList& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
}

ByteList RowOrderFile(int width, int height)
{
    ByteList bytes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Append(bytes, CellEntry(x, y));
    return bytes;
}

// As the console holds the map: 32 x 32 blocks, left then right, top then
// bottom, each row by row.
ByteList ScreenblockFile(int width, int height)
{
    ByteList bytes;
    for (int top = 0; top < height; top += 32)
        for (int left = 0; left < width; left += 32)
            for (int y = top; y < top + 32; ++y)
                for (int x = left; x < left + 32; ++x) Append(bytes, CellEntry(x, y));
    return bytes;
}

class ScreenblockMapTest : public MapTest {
protected:
    void SetOrder(bool screenblocks)
    {
        form->mnuScreenblockOrder->setChecked(screenblocks);
    }
    void Save(const QString& path)
    {
        dialogs.queueFile(path);
        mnuSaveTileMapAs_Click(*form);
    }
    // The map as the editor holds it, row by row, and as it is drawn.
    void ExpectShownAsTheCells(int width, int height)
    {
        ASSERT_EQ(form->picTileMap->size(), QSize(width * 8, height * 8));
        EXPECT_EQ(ByteList(Bytes().begin(), Bytes().begin() + width * height * 2), RowOrderFile(width, height));
        for (const QPoint cell : {QPoint(0, 0), QPoint(33, 1), QPoint(63, 31), QPoint(5, height - 1)}) {
            EXPECT_EQ(Cell(cell.x(), cell.y()), Tile((cell.y() * 64 + cell.x()) % 1024))
                << cell.x() << ", " << cell.y();
        }
    }
};

struct OrderCase {
    int height;
    bool screenblocks;
};

void PrintTo(const OrderCase& c, std::ostream* os)
{
    *os << "64 x " << c.height << (c.screenblocks ? " in screenblock order" : " in row order");
}

class MapOrderRoundTripTest : public ScreenblockMapTest, public ::testing::WithParamInterface<OrderCase> {};

// A file in the order the item names opens as the real map and saves back
// byte for byte.
TEST_P(MapOrderRoundTripTest, OpensAsTheMapAndSavesTheSameBytes)
{
    const OrderCase c = GetParam();
    SetOrder(c.screenblocks);
    const ByteList file = c.screenblocks ? ScreenblockFile(64, c.height) : RowOrderFile(64, c.height);
    OpenMap(WriteFile(QStringLiteral("game.raw"), file));
    EXPECT_TRUE(dialogs.messages().empty());
    ExpectShownAsTheCells(64, c.height);

    dialogs.clearRecords();
    const QString saved = PathOf(QStringLiteral("saved.raw"));
    Save(saved);
    EXPECT_EQ(ReadFile(saved), file);
    EXPECT_TRUE(form->State.TileMapSaved);
}

INSTANTIATE_TEST_SUITE_P(Orders, MapOrderRoundTripTest,
                         ::testing::Values(OrderCase{32, true}, OrderCase{64, true}, OrderCase{32, false},
                                           OrderCase{64, false}));

TEST_F(ScreenblockMapTest, BytesAfterTheMapAndTheExtraZerosStayInPlace)
{
    SetOrder(true);
    SetMap(64, 32, ByteList(4096, 0));
    ByteList file = ScreenblockFile(64, 32);
    const ByteList tail{0x11, 0x22, 0x33};
    Append(file, tail);
    OpenMap(WriteFile(QStringLiteral("longer.raw"), file));  // not guessed: laid out at 64 x 32
    ExpectShownAsTheCells(64, 32);
    EXPECT_EQ(ByteList(Bytes().end() - 3, Bytes().end()), tail);

    form->chkExtraBytes->setChecked(true);
    form->txtExtraBytes->setText(QStringLiteral("5"));
    const QString saved = PathOf(QStringLiteral("saved.raw"));
    Save(saved);
    Append(file, ByteList(5, 0));
    EXPECT_EQ(ReadFile(saved), file);
}

TEST_F(ScreenblockMapTest, OtherSizesAnd8BppMapsAreRowByRow)
{
    SetOrder(true);
    const ByteList square = RowOrderFile(32, 32);
    OpenMap(WriteFile(QStringLiteral("square.raw"), square));
    EXPECT_EQ(Bytes(), square);
    // A 32 x 64 map is only made in the editor: its file length reads as 64 x 32.
    const ByteList tall = RowOrderFile(32, 64);
    SetMap(32, 64, tall);
    const QString savedTall = PathOf(QStringLiteral("tall.raw"));
    Save(savedTall);
    EXPECT_EQ(ReadFile(savedTall), tall);

    LoadTileSet(128, 128);
    SwitchTo8Bpp();
    ByteList wide(2048);
    for (std::size_t i = 0; i < wide.size(); ++i) wide[i] = static_cast<std::uint8_t>(i % 251);
    OpenMap(WriteFile(QStringLiteral("wide8.raw"), wide));
    EXPECT_EQ(form->picTileMap->size(), QSize(512, 256));
    EXPECT_EQ(Bytes(), wide);
    const QString saved = PathOf(QStringLiteral("saved8.raw"));
    Save(saved);
    EXPECT_EQ(ReadFile(saved), wide);
}

// Switching reads nothing again: the map shown stays, and the next save
// writes it in the new order.
TEST_F(ScreenblockMapTest, SwitchingAppliesToTheNextSaveOnly)
{
    OpenMap(WriteFile(QStringLiteral("rows.raw"), RowOrderFile(64, 64)));
    const QImage shown = form->picTileMap->image();
    const ByteList held = Bytes();

    form->mnuScreenblockOrder->trigger();
    EXPECT_TRUE(form->mnuScreenblockOrder->isChecked());
    EXPECT_EQ(Bytes(), held);
    EXPECT_EQ(form->picTileMap->image(), shown);
    EXPECT_TRUE(form->mnuScreenblockOrder->toolTip().contains(QStringLiteral("next open and save")));

    const QString saved = PathOf(QStringLiteral("blocks.raw"));
    Save(saved);
    EXPECT_EQ(ReadFile(saved), ScreenblockFile(64, 64));
}

TEST_F(ScreenblockMapTest, TheChoiceIsRememberedAcrossARestart)
{
    EXPECT_FALSE(form->mnuScreenblockOrder->isChecked());
    form->mnuScreenblockOrder->trigger();
    form.reset();
    form = std::make_unique<frmMain>();
    EXPECT_TRUE(form->mnuScreenblockOrder->isChecked());
    EXPECT_TRUE(form->mnuScreenblockOrder->isEnabled()) << "usable without a tile set";

    form->mnuScreenblockOrder->trigger();
    form.reset();
    form = std::make_unique<frmMain>();
    EXPECT_FALSE(form->mnuScreenblockOrder->isChecked());
}

}  // namespace
}  // namespace quil
