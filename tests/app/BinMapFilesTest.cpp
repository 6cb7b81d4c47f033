#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "platform/PictureArea.h"
#include "window/PaletteColours.h"

#include <QAction>
#include <QComboBox>

namespace quil {
namespace {

class BinMapFilesTest : public FormTest {
protected:
    TileSetFixtures files;
};

// Maps of game projects are named .bin: the map dialog offers them after its
// own filters, and opens one as a map.
TEST_F(BinMapFilesTest, TheMapDialogOffersBinFilesLastAndOpensThem)
{
    OpenTileSet(*form, dialogs, files.png(256, 256));
    dialogs.clearRecords();
    dialogs.queueFile(files.file(QStringLiteral("title.bin"), QByteArray(2048, '\x01')), 3);
    form->mnuOpenTileMap->trigger();
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    const std::vector<FileFilter>& filters = dialogs.fileRequests()[0].filters;
    ASSERT_EQ(filters.size(), 3u);
    EXPECT_EQ(filters[0].description, "RAW & TileMap Files (*.raw, *.tmap)");
    EXPECT_EQ(filters[0].patterns, (QStringList{"*.raw", "*.tmap"}));
    EXPECT_EQ(filters[1].description, "All Files (*.*)");
    EXPECT_EQ(filters[2].description, "Binary Map Files (*.bin)");
    EXPECT_EQ(filters[2].patterns, QStringList{"*.bin"});
    EXPECT_EQ(form->State.TileMapBytes(), std::vector<std::uint8_t>(2048, 1));
}

// The palette dialog still reads a .bin as raw console colours.
TEST_F(BinMapFilesTest, APaletteNamedBinIsRawColours)
{
    OpenTileSet(*form, dialogs, files.png(256, 256));
    dialogs.clearRecords();
    form->cmbPal->setCurrentIndex(0);
    dialogs.queueFile(files.file(QStringLiteral("colours.bin"), QByteArray("\x1f\x00\xe0\x03", 4)));
    form->mnuOpenPalette->trigger();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->Palette->palette()[0], 0xffff0000u);
    EXPECT_EQ(form->Palette->palette()[1], 0xff00ff00u);
}

}  // namespace
}  // namespace quil
