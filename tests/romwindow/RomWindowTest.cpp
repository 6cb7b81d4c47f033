/*
 * Drives the ROM window through the real form: an image is opened by the menu, a block is chosen
 * in the table, opened as map, tiles or palette, edited with mouse clicks and saved by the
 * ordinary save commands. The results are judged by reading the ROM file again, unpacking the
 * stream and comparing the whole image with its earlier bytes, so that a stray write shows up as
 * well. The tests rely on the order of the synthetic image's blocks. Dialogs are scripted, and
 * their records pile up within a test until they are cleared, which the message counts depend on.
 */
#include "tilemap/MapFileStatus.h"
#include "app/RomWiring.h"
#include "convert/CompressionKind.h"
#include "files/AtomicFileWrite.h"
#include "palette/ConsoleColour.h"
#include "platform/PictureArea.h"
#include "platform/TextBox.h"
#include "rom/BlockScanner.h"
#include "rom/RomBlock.h"
#include "rom/RomImage.h"
#include "rom/RomPointers.h"
#include "rom/RomText.h"
#include "rom/SyntheticRom.h"
#include "romwindow/RomWindow.h"
#include "tileeditor/TileEditing.h"
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"
#include "tilemap/MapFileOrder.h"
#include "window/PaletteColours.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace quil {
namespace {

// The tile set of 256 x 256 pixels has 32 x 32 = 1024 tiles, one for every 10-bit tile number, so
// no map opened here raises the question about missing tiles.
class RomWindowTest : public FormTest {
protected:
    // Writes the ROM but does not open it, so that a test can first put an altered image in its
    // place.
    void SetUp() override
    {
        FormTest::SetUp();
        OpenTileSet(*form, dialogs, tiles_.png(256, 256));
        Write(romPath_, rom_.bytes);
        window_ = RomWindowOf(*form);
        ASSERT_TRUE(window_);
    }

    // A failed assertion here leaves only this helper; the calling test records the failure and
    // runs on.
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes)
    {
        ASSERT_FALSE(WriteFileAtomically(path, bytes));
    }
    // A file that cannot be opened gives an empty vector, which then fails the comparison with the
    // expected bytes.
    static std::vector<std::uint8_t> Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    void OpenRom(const std::string& path)
    {
        // The path has to be queued first, since the file dialog takes it while the action is
        // triggered.
        dialogs.queueFile(QString::fromStdString(path));
        action(QStringLiteral("mnuOpenRom"))->trigger();
    }

    // Finds the row by the text of its offset column, so it does not depend on the table's order.
    // Selecting the row also fills in the offset box that the open buttons read.
    void SelectBlock(std::size_t offset)
    {
        QTableWidget* table = window_->lstRomBlocks;
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == QString::fromStdString(FormatRomOffset(offset))) {
                table->selectRow(row);
                return;
            }
        FAIL() << "no row for " << FormatRomOffset(offset);
    }

    QString Status() const { return form->statusBar()->currentMessage(); }

    // Leaves every entry of the map 0, the content that packs smallest.
    void EmptyMap()
    {
        action(QStringLiteral("mnuSelectAll"))->trigger();
        action(QStringLiteral("mnuDelete"))->trigger();
    }

    // Cells of ever other tiles: an empty map's stream grows.
    void PaintVariedCells()
    {
        // Cell 17 takes the tile at column 1, row 1 of the sheet and goes to column 17, row 3 of
        // the map. The map must be at least 24 cells wide and 7 high.
        for (int cell = 0; cell < 24; ++cell) {
            QTest::mouseClick(form->picTileSet, Qt::LeftButton, Qt::NoModifier, QPoint(8 * (cell % 16) + 3, 8 * (cell / 16) + 3));
            QTest::mouseClick(form->picTileMap, Qt::LeftButton, Qt::NoModifier, QPoint(8 * cell + 3, 8 * (cell % 7) + 3));
        }
    }
    std::vector<std::uint8_t> MapBytes() { return MapBytesInFileOrder(*form); }

    // Every byte that changed is in one of the ranges the write may touch.
    static void ExpectChangedOnlyWithin(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
                                        const std::vector<std::pair<std::size_t, std::size_t>>& ranges)
    {
        // A range is an offset and a length, not an end: {0x100, 8} allows 0x100 to 0x107.
        for (const std::size_t at : test::DifferingBytes(before, after))
            EXPECT_TRUE(std::any_of(ranges.begin(), ranges.end(),
                                    [at](const auto& r) { return at >= r.first && at < r.first + r.second; }))
                << std::hex << at;
    }

    TileSetFixtures tiles_;
    QTemporaryDir folder_;
    // The folder must be declared first, as this path is made from it while the fixture is
    // constructed.
    const std::string romPath_ = folder_.filePath(QStringLiteral("game.gba")).toStdString();
    // With 4 MiB the free space starts at 0x200000 and runs to the end.
    const test::SyntheticRom rom_ = test::MakeSyntheticRom(std::size_t{4} << 20);
    RomWindow* window_ = nullptr;
};

TEST_F(RomWindowTest, OpeningAromListsItsBlocksAndHeader)
{
    EXPECT_EQ(action(QStringLiteral("mnuOpenRom"))->text(), QStringLiteral("Open RO&M..."));
    EXPECT_EQ(action(QStringLiteral("mnuRomWindow"))->text(), QStringLiteral("&ROM Window"));
    OpenRom(romPath_);
    ASSERT_TRUE(dialogs.messages().empty());
    // The last request is the ROM's, since the setup opened a tile set before it.
    const FileDialogRequest& request = dialogs.fileRequests().back();
    EXPECT_EQ(request.filters[0].description, QStringLiteral("GameBoy Advance ROM (*.gba)"));
    EXPECT_TRUE(window_->dckRom->isVisible());
    EXPECT_TRUE(action(QStringLiteral("mnuRomWindow"))->isChecked());
    EXPECT_EQ(window_->lblRomInfo->text(),
              QStringLiteral("QUIL TESTROM [QTST]\n4,194,304 bytes; complement check holds"));

    QTableWidget* table = window_->lstRomBlocks;
    ASSERT_EQ(table->rowCount(), static_cast<int>(rom_.referenced.size()));
    const test::PlantedBlock& map = rom_.referenced[0];
    SelectBlock(map.offset);
    const int row = table->currentRow();
    // In column order: offset, kind, packed size, unpacked size, number of pointers and use. The
    // packed size leaves out the padding after the last token.
    const QStringList expected = {QString::fromStdString(FormatRomOffset(map.offset)), "LZ77",
                                  QString::number(map.packedBytes), "2048", "3", "map"};
    for (int column = 0; column < 6; ++column) EXPECT_EQ(table->item(row, column)->text(), expected[column]);
    EXPECT_EQ(window_->txtRomOffset->text(), expected[0]);
    EXPECT_EQ(window_->txtRomLength->text(), QString());
    // The suggested start of free space must agree with a scan made independently of the window.
    const std::vector<RomBlock> blocks = ScanRomBlocks(rom_.bytes, RomPointerIndex(rom_.bytes), false);
    EXPECT_EQ(window_->txtRomFreeStart->text(), QString::fromStdString(FormatRomOffset(EndOfBlocks(blocks))));

    window_->chkRomUnreferenced->click();
    // Only a lower bound, because the code-like bytes may happen to read as a stream too.
    EXPECT_GE(table->rowCount(), static_cast<int>(rom_.referenced.size()) + 1);
}

TEST_F(RomWindowTest, AStaleHeaderIsSaidAndTheRomStillOpens)
{
    std::vector<std::uint8_t> stale = rom_.bytes;
    stale[0xA0] ^= 1;
    // Both bytes count towards the complement. The title's Q goes from 0x51 to 0x50 and the fixed
    // byte from 0x96 to 0, so the sum falls by 0x97 and the stored complement cannot match by
    // chance.
    stale[0xB2] = 0;
    Write(romPath_, stale);
    OpenRom(romPath_);
    EXPECT_TRUE(dialogs.messages().empty());
    const std::string expected = "The ROM header's complement check fails (" + FormatHexByte(stale[0xBD]) + " stored, " +
                                 FormatHexByte(ComputeHeaderComplement(stale)) +
                                 " expected) and its fixed byte at 0xB2 is 0x00, not 0x96; the ROM was opened all the same.";
    EXPECT_EQ(Status().toStdString(), expected);
    EXPECT_TRUE(window_->lblRomInfo->text().contains(QStringLiteral("complement check fails")));
    // The damage is confined to the header, so the blocks are found as before.
    EXPECT_EQ(window_->lstRomBlocks->rowCount(), static_cast<int>(rom_.referenced.size()));
}

TEST_F(RomWindowTest, WhatIsNoRomIsRefusedWithItsSize)
{
    const std::string shortFile = folder_.filePath(QStringLiteral("short.gba")).toStdString();
    // 100 bytes cannot hold even the header, which is 192 bytes long.
    Write(shortFile, std::vector<std::uint8_t>(100, 0));
    OpenRom(shortFile);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral("100 bytes long"))) << dialogs.messages()[0].text.toStdString();
    // The path of the folder itself, which exists but is no file.
    OpenRom(folder_.path().toStdString());
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_TRUE(dialogs.messages()[1].text.contains(QStringLiteral("not a regular file")));
    EXPECT_EQ(window_->lstRomBlocks->rowCount(), 0);
    // Both refusals must leave no ROM open, so the button has nothing to read from.
    window_->cmdRomOpenMap->click();
    EXPECT_TRUE(dialogs.messages().back().text.contains(QStringLiteral("Open a ROM image first")));
}

TEST_F(RomWindowTest, BadOffsetsAndLengthsAreSaidAndNothingOpens)
{
    OpenRom(romPath_);
    const std::vector<std::uint8_t> before = MapBytes();
    // Each row breaks one rule. 0x400000 is the image's size and so the first offset outside it,
    // 0x1000 lies among the code-like bytes, and at 0x3FFFFC only 4 of the 8 bytes asked for are
    // left. The last row shows that a bad length is reported before the data at the offset are
    // looked at.
    const struct {
        const char* offset;
        const char* length;
        const char* said;
    } cases[] = {
        {"zz", "", "is no offset"},
        {"0x100002", "", "not a multiple of 4"},
        {"0x400000", "", "past the end"},
        {"0x1000", "", "no compressed data at 0x1000"},
        {"0x3FFFFC", "8", "not inside the image"},
        {"0x1000", "ten", "is no length"},
    };
    for (const auto& c : cases) {
        // Each case has to give exactly one message of its own.
        dialogs.clearRecords();
        window_->txtRomOffset->setText(QLatin1String(c.offset));
        window_->txtRomLength->setText(QLatin1String(c.length));
        window_->cmdRomOpenMap->click();
        ASSERT_EQ(dialogs.messages().size(), 1u) << c.said;
        EXPECT_TRUE(dialogs.messages()[0].text.contains(QLatin1String(c.said), Qt::CaseInsensitive))
            << dialogs.messages()[0].text.toStdString();
    }
    // The refusals must not have touched the map that was open before.
    EXPECT_EQ(MapBytes(), before);
}

// Open a map from the image, empty it (it then packs smaller), save: it goes
// back in place, the rest of its old space is free, nothing else changes.
TEST_F(RomWindowTest, AMapEditedAndSavedGoesBackInPlace)
{
    OpenRom(romPath_);
    const test::PlantedBlock& map = rom_.referenced[0];
    SelectBlock(map.offset);
    window_->cmdRomOpenMap->click();
    ASSERT_TRUE(dialogs.messages().empty());
    ASSERT_EQ(MapBytes(), map.data);
    const QString name = QStringLiteral("game.gba @ %1").arg(QString::fromStdString(FormatRomOffset(map.offset)));
    EXPECT_EQ(form->MapFile->ItemName(), name);

    EmptyMap();
    const std::vector<std::uint8_t> edited = MapBytes();
    // Without a real change the comparisons after the save would prove nothing.
    ASSERT_NE(edited, map.data);
    form->mnuSaveTileMap->trigger();
    // The two requests are the tile set's from the setup and the ROM's.
    EXPECT_TRUE(dialogs.fileRequests().size() == 2u) << "no file dialog for the save";
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(form->State.TileMapSaved);

    const std::vector<std::uint8_t> after = Read(romPath_);
    // Unpacks from the old offset, which shows that the block was not moved.
    const DecompressResult back = ReadRomStream(after, map.offset);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.bytes, edited);
    // The stream length ends at the last token, while the write is padded to a multiple of 4: 18
    // bytes take up 20.
    const std::size_t written = (back.streamLength + 3) / 4 * 4;
    // No pointer is rewritten when the block stays where it is, hence the 0.
    EXPECT_EQ(Status(), QString::fromStdString(DescribeRomWrite(map.offset, written, 0)));
    ExpectChangedOnlyWithin(rom_.bytes, after, {{map.offset, BlockSpace(map.packedBytes)}});
    // What the smaller stream no longer needs must be filled with the free byte.
    for (std::size_t at = map.offset + written; at < map.offset + BlockSpace(map.packedBytes); ++at)
        EXPECT_EQ(after[at], 0xFF) << std::hex << at;
    // The backup holds the image as it was before the save.
    EXPECT_EQ(Read(romPath_ + ".bak"), rom_.bytes);
    EXPECT_EQ(window_->lstRomBlocks->rowCount(), static_cast<int>(rom_.referenced.size()));
}

// A map that packs larger than its space moves to free space: every pointer
// follows it, its old space is freed, and the status bar says where and what.
TEST_F(RomWindowTest, AMapThatGrewMovesToFreeSpaceWithItsPointers)
{
    OpenRom(romPath_);
    const test::PlantedBlock& map = rom_.referenced[2];  // run-length, 30 x 20, two pointers
    ASSERT_EQ(map.kind, CompressionKind::RunLength);
    SelectBlock(map.offset);
    window_->cmdRomOpenMap->click();
    ASSERT_EQ(MapBytes(), map.data);
    EmptyMap();
    // Shrinking the block first makes sure that the next, larger map cannot fit where it is.
    form->mnuSaveTileMap->trigger();  // in place: its space is small now
    const std::vector<std::uint8_t> before = Read(romPath_);
    // Measured from the saved file, because the packed size recorded at planting no longer holds
    // after the first save.
    const std::size_t space = BlockSpace(ReadRomStream(before, map.offset).streamLength);

    PaintVariedCells();
    const std::vector<std::uint8_t> edited = MapBytes();
    // Read before the save, so that the new place is compared with the start the window offered at
    // that time.
    const std::size_t freeFrom = ParseRomOffset(window_->txtRomFreeStart->text().toStdString()).value();
    form->mnuSaveTileMap->trigger();
    ASSERT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].text.toStdString();

    const std::vector<std::uint8_t> after = Read(romPath_);
    // A pointer holds a cartridge address, so the base comes off to give a file offset: 0x08200000
    // stands for 0x200000.
    const std::size_t to = ReadWord(after, map.pointerWords[0]) - kRomAddressBase;
    ASSERT_NE(to, map.offset);
    EXPECT_GE(to, freeFrom);
    // No pointer may be left behind at the old place.
    for (const std::size_t word : map.pointerWords) EXPECT_EQ(ReadWord(after, word), RomAddressOf(to));
    const DecompressResult back = ReadRomStream(after, to);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back.bytes, edited);
    const std::size_t written = (back.streamLength + 3) / 4 * 4;
    EXPECT_EQ(Status(), QString::fromStdString(DescribeRomWrite(to, written, 2)));
    // Three kinds of change are allowed: the new stream, the space it left, and the 4 bytes of
    // each pointer.
    std::vector<std::pair<std::size_t, std::size_t>> allowed{{to, written}, {map.offset, space}};
    for (const std::size_t word : map.pointerWords) allowed.push_back({word, 4});
    ExpectChangedOnlyWithin(before, after, allowed);
    for (std::size_t at = map.offset; at < map.offset + space; ++at) EXPECT_EQ(after[at], 0xFF);
    // The map's name follows it to the new offset, so a later save finds the block there.
    EXPECT_EQ(form->MapFile->ItemName(), QStringLiteral("game.gba @ %1").arg(QString::fromStdString(FormatRomOffset(to))));
    // This was the second save, yet the backup still holds the image from before the first.
    EXPECT_EQ(Read(romPath_ + ".bak"), rom_.bytes);
}

TEST_F(RomWindowTest, WithoutFreeSpaceOrOnAReadOnlyRomNothingIsWritten)
{
    std::vector<std::uint8_t> full = rom_.bytes;
    // Removes the large free area by overwriting it with a byte that does not count as free.
    std::fill(full.begin() + static_cast<std::ptrdiff_t>(rom_.freeStart), full.end(), 0x5A);
    Write(romPath_, full);
    OpenRom(romPath_);
    const test::PlantedBlock& map = rom_.referenced[2];
    SelectBlock(map.offset);
    window_->cmdRomOpenMap->click();
    EmptyMap();
    form->mnuSaveTileMap->trigger();  // in place
    ASSERT_TRUE(dialogs.messages().empty());
    // Read again because the save in place changed the file; from here on it must stay as it is.
    full = Read(romPath_);
    PaintVariedCells();
    // Set by hand so that the check after the refused save does not depend on what painting does
    // to the flag.
    form->State.TileMapSaved = false;
    form->mnuSaveTileMap->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("No free space: "))) << dialogs.messages()[0].text.toStdString();
    EXPECT_TRUE(dialogs.messages()[0].text.contains(QStringLiteral(" bytes of 0xFF are needed")));
    // A refused save must not mark the map as saved, or the edits could be lost without a
    // question.
    EXPECT_FALSE(form->State.TileMapSaved);
    EXPECT_EQ(Read(romPath_), full);

    std::filesystem::permissions(romPath_, std::filesystem::perms::owner_read);
    // An empty map fits in place again, so the file's permission is the only thing left to stop
    // the save.
    EmptyMap();
    form->mnuSaveTileMap->trigger();
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_TRUE(dialogs.messages()[1].text.contains(QStringLiteral("read-only"))) << dialogs.messages()[1].text.toStdString();
    EXPECT_FALSE(form->State.TileMapSaved);
    EXPECT_EQ(Read(romPath_), full);
    // Gives the write permission back before the temporary folder is removed.
    std::filesystem::permissions(romPath_, std::filesystem::perms::owner_all);
}

// The open and exit questions cover a map from a ROM like any map, and
// saving from them writes it into the ROM.
TEST_F(RomWindowTest, TheOpenAndExitQuestionsCoverAnUnsavedRomMap)
{
    OpenRom(romPath_);
    const test::PlantedBlock& map = rom_.referenced[0];
    SelectBlock(map.offset);
    window_->cmdRomOpenMap->click();
    EmptyMap();
    const std::vector<std::uint8_t> edited = MapBytes();
    // Another block opened over the unsaved map asks first; Cancel keeps it.
    SelectBlock(rom_.referenced[6].offset);
    dialogs.queueAnswer(AnswerCancel);
    window_->cmdRomOpenMap->click();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    // The edited map is still there, so Cancel stopped the opening before anything was replaced.
    EXPECT_EQ(MapBytes(), edited);
    dialogs.clearRecords();
    dialogs.queueAnswer(AnswerCancel);
    // Cancel also keeps the window open, and the ROM is still untouched at this point.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(Read(romPath_), rom_.bytes);
    // Answers the question about the map; this time closing goes through the save into the ROM.
    dialogs.queueAnswer(AnswerYes);
    dialogs.queueAnswer(AnswerNo);  // a palette question, if any
    form->close();
    // The records were cleared before the first attempt to close, so this is the message of that
    // attempt.
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("The TileMap has changes that were not saved.")));
    // The emptied map keeps its size and unpacks to zeros only.
    EXPECT_EQ(ReadRomStream(Read(romPath_), map.offset).bytes, std::vector<std::uint8_t>(map.data.size(), 0));
}

// Once another map replaces the one from the ROM, Save TileMap writes that
// map's own file and never the ROM.
TEST_F(RomWindowTest, AMapOpenedFromAFileAfterwardsIsSavedToItsFile)
{
    OpenRom(romPath_);
    SelectBlock(rom_.referenced[0].offset);
    window_->cmdRomOpenMap->click();
    const std::string mapPath = folder_.filePath(QStringLiteral("other.raw")).toStdString();
    // Plain entries without compression, 2048 bytes as in the ROM's map, so the size alone does
    // not tell the two apart.
    Write(mapPath, test::MakeMapData(2048, 12));
    dialogs.queueFile(QString::fromStdString(mapPath));
    form->mnuOpenTileMap->trigger();
    ASSERT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->MapFile->ItemName(), QString());
    EmptyMap();
    form->mnuSaveTileMap->trigger();
    // The save goes to the map's own file, again uncompressed and at full length.
    EXPECT_EQ(Read(mapPath), std::vector<std::uint8_t>(2048, 0));
    EXPECT_EQ(Read(romPath_), rom_.bytes);
    // A missing backup shows that no write to the ROM was made, not even one with equal bytes.
    EXPECT_FALSE(std::filesystem::exists(romPath_ + ".bak"));
}

// Tile data opened from the image, one pixel painted in the tile editor,
// Save TileSet: the block (moved with its pointers when it no longer fits)
// holds the edited tiles, and no other byte of the image changed.
TEST_F(RomWindowTest, ATileSetEditedAndSavedGoesBackIntoTheRom)
{
    OpenRom(romPath_);
    const test::PlantedBlock& tiles = rom_.referenced[3];  // 96 tiles, LZ77, four bits a pixel
    SelectBlock(tiles.offset);
    window_->cmdRomOpenTileSet->click();
    ASSERT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].text.toStdString();
    // The action is a toggle, so triggering it while the editor is shown would close it.
    if (!action(QStringLiteral("mnuTileEditor"))->isChecked()) action(QStringLiteral("mnuTileEditor"))->trigger();

    // Pixel (5, 2) of tile 17 (row 1, column 1 of the sheet 16 tiles wide)
    // gets colour 9: the high half of byte 17 * 32 + 2 * 4 + 2.
    QTest::mouseClick(form->picTileSet, Qt::LeftButton, {}, QPoint(8 + 3, 8 + 3));
    // The colour swatches and the editor's pixels are both 16 screen pixels wide, hence the
    // factors of 16 here and below.
    QTest::mouseClick(child<QWidget>(QStringLiteral("picTileColours")), Qt::LeftButton, {}, QPoint(9 * 16 + 3, 5));
    QTest::mouseClick(child<QWidget>(QStringLiteral("picTileEditor")), Qt::LeftButton, {}, QPoint(5 * 16 + 3, 2 * 16 + 3));
    std::vector<std::uint8_t> edited = tiles.data;
    std::uint8_t& painted = edited[17 * 32 + 2 * 4 + 2];
    // The low half belongs to pixel 4 and must survive: 0x44 becomes 0x94.
    painted = static_cast<std::uint8_t>((painted & 0x0F) | 0x90);
    // Fails if the pixel already had colour 9, as the click would then test nothing.
    ASSERT_NE(edited, tiles.data);

    form->mnuSaveTileSet->trigger();
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].text.toStdString();
    EXPECT_EQ(dialogs.fileRequests().size(), 2u) << "no file dialog for the save";
    EXPECT_FALSE(TileEditingOf(*form).document().isChanged());

    const std::vector<std::uint8_t> after = Read(romPath_);
    // The pointer tells where the block is now, whether or not it moved.
    const std::size_t to = ReadWord(after, tiles.pointerWords[0]) - kRomAddressBase;
    for (const std::size_t word : tiles.pointerWords) EXPECT_EQ(ReadWord(after, word), RomAddressOf(to));
    const DecompressResult back = ReadRomStream(after, to);
    ASSERT_TRUE(back.ok());
    // 0x10 is the type byte that starts an LZ77 stream.
    EXPECT_EQ(after[to], 0x10) << "compressed as it came";
    EXPECT_EQ(back.bytes, edited);
    const std::size_t written = (back.streamLength + 3) / 4 * 4;
    // One changed pixel can make the stream longer or shorter, so both outcomes are accepted and
    // the checks below adapt.
    const bool moved = to != tiles.offset;
    EXPECT_EQ(Status(), QString::fromStdString(DescribeRomWrite(to, written, moved ? tiles.pointerWords.size() : 0)));
    std::vector<std::pair<std::size_t, std::size_t>> allowed{{to, written}, {tiles.offset, BlockSpace(tiles.packedBytes)}};
    // If the block stayed in place, a change to a pointer word counts as an error.
    if (moved)
        for (const std::size_t word : tiles.pointerWords) allowed.push_back({word, 4});
    ExpectChangedOnlyWithin(rom_.bytes, after, allowed);
    EXPECT_EQ(Read(romPath_ + ".bak"), rom_.bytes);
    EXPECT_EQ(form->State.TileSetPath, QStringLiteral("game.gba @ %1").arg(QString::fromStdString(FormatRomOffset(to))));

    // Tile 40 duplicated four times packs larger than the space: the tiles
    // move to free space and every pointer follows them.
    QTest::mouseClick(form->picTileSet, Qt::LeftButton, {}, QPoint(8 * 8 + 3, 2 * 8 + 3));
    for (int k = 0; k < 4; ++k) action(QStringLiteral("mnuTileDuplicate"))->trigger();
    const auto tile40 = edited.begin() + 40 * 32;
    // Copied out first, because inserting into the vector invalidates iterators into it.
    const std::vector<std::uint8_t> copy(tile40, tile40 + 32);
    // The copies go right after tile 40 and push the later tiles back; the set grows from 96 to
    // 100 tiles.
    for (int k = 0; k < 4; ++k) edited.insert(edited.begin() + 41 * 32, copy.begin(), copy.end());
    const std::size_t freeFrom = ParseRomOffset(window_->txtRomFreeStart->text().toStdString()).value();
    form->mnuSaveTileSet->trigger();
    EXPECT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].text.toStdString();
    const std::vector<std::uint8_t> again = Read(romPath_);
    const std::size_t now = ReadWord(again, tiles.pointerWords[0]) - kRomAddressBase;
    EXPECT_GE(now, freeFrom);
    for (const std::size_t word : tiles.pointerWords) EXPECT_EQ(ReadWord(again, word), RomAddressOf(now));
    const DecompressResult grown = ReadRomStream(again, now);
    ASSERT_TRUE(grown.ok());
    EXPECT_EQ(grown.bytes, edited);
    const std::size_t grownBytes = (grown.streamLength + 3) / 4 * 4;
    EXPECT_EQ(Status(), QString::fromStdString(DescribeRomWrite(now, grownBytes, tiles.pointerWords.size())));
    // The comparison is now with the image after the first save, so the space given up is the one
    // at that save's offset, with that stream's length.
    allowed = {{now, grownBytes}, {to, BlockSpace(back.streamLength)}};
    for (const std::size_t word : tiles.pointerWords) allowed.push_back({word, 4});
    ExpectChangedOnlyWithin(after, again, allowed);
    for (std::size_t at = to; at < to + BlockSpace(back.streamLength); ++at) EXPECT_EQ(again[at], 0xFF) << std::hex << at;
    EXPECT_EQ(form->State.TileSetPath, QStringLiteral("game.gba @ %1").arg(QString::fromStdString(FormatRomOffset(now))));
    EXPECT_EQ(Read(romPath_ + ".bak"), rom_.bytes);
}

// The exit question saves an unsaved tile set into the ROM; Save TileSet
// As writes a file, which the tile set belongs to from then on.
TEST_F(RomWindowTest, ATileSetFromTheRomIsAskedForAndSavedAsAFileLeavesTheRom)
{
    OpenRom(romPath_);
    const test::PlantedBlock& tiles = rom_.referenced[3];
    SelectBlock(tiles.offset);
    window_->cmdRomOpenTileSet->click();
    if (!action(QStringLiteral("mnuTileEditor"))->isChecked()) action(QStringLiteral("mnuTileEditor"))->trigger();
    QTest::mouseClick(form->picTileSet, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseClick(child<QWidget>(QStringLiteral("picTileColours")), Qt::LeftButton, {}, QPoint(9 * 16 + 3, 5));
    QTest::mouseClick(child<QWidget>(QStringLiteral("picTileEditor")), Qt::LeftButton, {}, QPoint(3, 3));
    std::vector<std::uint8_t> edited = tiles.data;
    // Pixel (0, 0) is the low half of the first byte, so 0x44 becomes 0x49.
    edited[0] = static_cast<std::uint8_t>((edited[0] & 0xF0) | 0x09);

    dialogs.clearRecords();
    dialogs.queueAnswer(AnswerCancel);
    EXPECT_FALSE(form->close());
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_TRUE(dialogs.messages()[0].text.startsWith(QStringLiteral("The TileSet has changes that were not saved.")));
    // Cancelling the exit must write nothing.
    EXPECT_EQ(Read(romPath_), rom_.bytes);

    // A read-only ROM is said, and the edits stay unsaved.
    std::filesystem::permissions(romPath_, std::filesystem::perms::owner_read);
    form->mnuSaveTileSet->trigger();
    // The first of the two messages is the exit question from above.
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_TRUE(dialogs.messages()[1].text.contains(QStringLiteral("read-only"))) << dialogs.messages()[1].text.toStdString();
    EXPECT_TRUE(TileEditingOf(*form).document().isChanged());
    std::filesystem::permissions(romPath_, std::filesystem::perms::owner_all);
    EXPECT_EQ(Read(romPath_), rom_.bytes);

    const QString file = folder_.filePath(QStringLiteral("tiles.4bpp"));
    dialogs.queueFile(file);
    action(QStringLiteral("mnuSaveTileSetAs"))->trigger();
    // Only the Save As dialog is counted, since the records were cleared after the ROM was opened.
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    // The suggested name joins the ROM's name and the block's offset.
    EXPECT_EQ(dialogs.fileRequests()[0].fileName,
              QStringLiteral("game.gba_%1.4bpp").arg(QString::fromStdString(FormatRomOffset(tiles.offset))));
    // The file gets the plain tile data, not the compressed stream.
    EXPECT_EQ(Read(file.toStdString()), edited);
    EXPECT_EQ(Read(romPath_), rom_.bytes);

    // Colour 9 is still chosen, and pixel (1, 0) is the high half of the same byte, which makes it
    // 0x99.
    QTest::mouseClick(child<QWidget>(QStringLiteral("picTileEditor")), Qt::LeftButton, {}, QPoint(16 + 3, 3));
    edited[0] = 0x99;
    // The plain save now follows the file, with no dialog queued for it, and the ROM must stay
    // unchanged.
    form->mnuSaveTileSet->trigger();
    EXPECT_EQ(Read(file.toStdString()), edited);
    EXPECT_EQ(Read(romPath_), rom_.bytes);
    EXPECT_FALSE(std::filesystem::exists(romPath_ + ".bak"));
}

TEST_F(RomWindowTest, TilesAndPalettesOpenFromTheRom)
{
    OpenRom(romPath_);
    const test::PlantedBlock& tiles = rom_.referenced[3];  // 96 tiles, LZ77
    SelectBlock(tiles.offset);
    window_->cmdRomOpenTileSet->click();
    ASSERT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].text.toStdString();
    // 96 tiles at 16 to a row make 6 rows, so 128 x 48 pixels.
    EXPECT_EQ(form->State.TileSetWidth, 128);
    EXPECT_EQ(form->State.TileSetHeight, 48);

    const test::PlantedBlock& palette = rom_.referenced[7];  // 16 colours, run-length
    ASSERT_EQ(palette.data.size(), 32u);
    // The palette is loaded into the bank selected here, so this has to come before the button.
    form->cmbPal->setCurrentIndex(3);
    SelectBlock(palette.offset);
    window_->cmdRomOpenPalette->click();
    ASSERT_TRUE(dialogs.messages().empty());
    const PaletteBanks& banks = form->Palette->banks();
    EXPECT_EQ(banks.origin(3).file, "game.gba @ " + FormatRomOffset(palette.offset));
    for (int slot = 0; slot < 16; ++slot) {
        // Colours are stored low byte first, five bits each for red, green and blue: bytes 0x88
        // 0x88 give 0x8888, which is red 8, green 4, blue 2, with the top bit unused.
        const auto stored = static_cast<std::uint16_t>(palette.data[2 * slot] | palette.data[2 * slot + 1] << 8);
        // Bank 3 covers the colours 48 to 63.
        EXPECT_EQ(banks.colour(3 * 16 + slot, form->Palette->palette()), ConsoleColourFromBgr555(stored)) << slot;
    }
}

}  // namespace
}  // namespace quil
