/*
 * Checks that giving the whole map one palette rewrites the high nibble of each 2-byte entry and
 * nothing else. The map bytes are set, the change is run from its menu item or by calling the
 * handler directly, and then the bytes, the loop state left on the form and the recorded message
 * box are compared. An odd trailing byte and a map without a whole entry are covered too.
 */
#include "MapTest.h"

#include "platform/PictureArea.h"
#include "tilemap/MapEditing.h"
#include "tilemap/PaletteChanging.h"

#include <QAction>
#include <QComboBox>

namespace quil {
namespace {

TEST_F(MapTest, ChangeAllPalettesKeepsTilesAndFlips)
{
    std::vector<std::uint8_t> bytes(1200);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 37 % 256 & (i % 2 ? 0xF3 : 0xFF));  // tiles stay below 1024
    // Entry 0 is 0x89A3: palette 8, vertical flip, tile 0x1A3. Palette 2 must turn 0x89 into 0x29.
    bytes[0] = 0xA3;
    bytes[1] = 0x89;
    SetMap(30, 20, bytes);
    const QImage picture = form->picTileMap->image();

    action(QStringLiteral("mnuChangePal(2)"))->trigger();

    EXPECT_EQ(Bytes()[0], 0xA3);
    EXPECT_EQ(Bytes()[1], 0x29);
    for (std::size_t k = 0; k < 600; ++k) {
        ASSERT_EQ(Bytes()[2 * k], bytes[2 * k]);
        ASSERT_EQ(Bytes()[2 * k + 1], 0x20 | (bytes[2 * k + 1] & 0x0F));
    }
    EXPECT_EQ(form->State.PaletteLoopIndex, 600);
    EXPECT_EQ(form->State.PaletteHighByte, Bytes()[1199]);
    EXPECT_EQ(form->picTileMap->image(), picture);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("Done!"));
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("INFO"));
    EXPECT_EQ(dialogs.messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(dialogs.messages()[0].buttons, MsgButtons::OK);

    // The pick reads the rewritten entry of cell 0, so the palette box must follow to 2.
    picTileMap_MouseDown(*form, 2, 0, 0, 0);
    EXPECT_EQ(form->cmbPal->currentIndex(), 2);
}

struct PaletteCase {
    int palette;
    std::uint8_t high;  // from 0x5B
};

class PaletteTableTest : public MapTest, public ::testing::WithParamInterface<PaletteCase> {};

TEST_P(PaletteTableTest, HighNibbleBecomesThePalette)
{
    const PaletteCase c = GetParam();
    std::vector<std::uint8_t> bytes(1201, 0x5B);  // the odd last byte belongs to no entry
    bytes[0] = 0x01;
    // SetMap fixes the 30 x 20 size with a matching 1200 bytes; SetBytes then swaps in the
    // odd-length list.
    SetMap(30, 20, std::vector<std::uint8_t>(1200));
    SetBytes(bytes);
    mnuChangePal_Click(*form, c.palette);
    for (std::size_t k = 0; k < 600; ++k)
        ASSERT_EQ(Bytes()[2 * k + 1], c.high) << k;
    EXPECT_EQ(Bytes()[0], 0x01);
    EXPECT_EQ(Bytes()[1200], 0x5B);
}

// 0 and 15 are the ends of the nibble; 5 is the palette 0x5B already has, so nothing may change.
INSTANTIATE_TEST_SUITE_P(Palettes, PaletteTableTest,
                         ::testing::Values(PaletteCase{0, 0x0B}, PaletteCase{15, 0xFB}, PaletteCase{5, 0x5B}));

TEST_F(MapTest, ChangeAllPalettesWithoutEntriesStillSaysDone)
{
    // One byte makes 1 / 2 = 0 entries.
    SetBytes({0x07});
    mnuChangePal_Click(*form, 4);
    EXPECT_EQ(Bytes(), std::vector<std::uint8_t>{0x07});
    EXPECT_EQ(form->State.PaletteLoopIndex, 0);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("Done!"));
}

}  // namespace
}  // namespace quil
