#include "IndexedTileSets.h"
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "app/ExitQuestion.h"
#include "app/ProjectCommands.h"
#include "scenefiles/ProjectRender.h"
#include "platform/PictureArea.h"
#include "scene/SceneComposition.h"
#include "tileeditor/TileEditing.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapHistory.h"

#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QUndoStack>

namespace quil {
namespace {

using namespace test;

// Two layers on one 4-bit tile set file: BG0 (in front) names tiles 3 to 7,
// BG1 (the active layer) tile 0 and tile 1 only, so that a command on tile
// 3 renumbers BG0's map alone.
class SharedTileSetTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        file = FourBitTileSet();
        path = files.file(QStringLiteral("shared.png"),
                          QByteArray(reinterpret_cast<const char*>(file.bytes.data()), static_cast<qsizetype>(file.bytes.size())));
        OpenTileSet(*form, dialogs, path);
        fill([](int x, int y) { return static_cast<std::uint16_t>((3 + (x + 2 * y) % 5) | (x % 4) << 10); });
        form->cmdAddLayer->click();
        OpenTileSet(*form, dialogs, path);
        fill([](int x, int y) { return static_cast<std::uint16_t>((x * y) % 2); });
        ASSERT_EQ(form->scene.activeIndex(), 1);
        ASSERT_TRUE(dialogs.messages().empty());
        dialogs.clearRecords();
    }

    // The active layer's map, drawn, as its file has it.
    template <typename Entry>
    void fill(Entry entry)
    {
        for (int y = 0; y < form->Map().height(); ++y)
            for (int x = 0; x < form->Map().width(); ++x) form->Map().paint({x, y}, Brush::Single(entry(x, y)));
        DrawTileMap(*form, true);
        form->History->MarkUnchanged();
    }

    void selectTile(int tile)
    {
        QTest::mouseClick(form->picTileSet, Qt::LeftButton, {}, QPoint(tile % kWide * 8 + 2, tile / kWide * 8 + 2));
    }

    QImage mapPicture() const { return form->picTileMap->image().copy(); }

    // What picTileMap shows composed, from the scene as it is now.
    QImage composedNow() const
    {
        const ScreenRect area = ScreenAreaOf(form->scene.active(), {0, 0, form->Map().width(), form->Map().height()});
        const std::vector<std::uint32_t> pixels = ComposeScene(form->scene, area);
        QImage image(area.width, area.height, QImage::Format_RGB32);
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
                image.setPixel(x, y, pixels[static_cast<std::size_t>(y * area.width + x)]);
        return image;
    }

    bool frontChanged() const { return form->History->IsChanged(form->Layers[0].id); }
    bool backChanged() const { return form->History->IsChanged(form->Layers[1].id); }

    TileSetFixtures files;
    IndexedFile file;
    QString path;
};

TEST_F(SharedTileSetTest, LayersOnOneFileShareOneModelWithTheWindow)
{
    EXPECT_EQ(form->scene.layer(0).tiles, form->scene.layer(1).tiles);
    EXPECT_EQ(TileEditingOf(*form).document().tiles(), form->scene.active().tiles);
    EXPECT_EQ(form->scene.active().tiles->indices().indices, file.indices);
    // Switching layers keeps the one model.
    form->lstLayers->setCurrentRow(0);
    EXPECT_EQ(form->scene.layer(0).tiles, form->scene.layer(1).tiles);
    EXPECT_EQ(TileEditingOf(*form).document().tiles(), form->scene.layer(0).tiles);
}

struct SharedCase {
    const char* name;
    const char* item;
    int tile;
};

void PrintTo(const SharedCase& c, std::ostream* out)
{
    *out << c.name;
}

class SharedTileCommandTest : public SharedTileSetTest, public testing::WithParamInterface<SharedCase> {};

// The command renumbers the other layer too: the composed view looks as
// before at every step, and that layer's map is unsaved until undone.
TEST_P(SharedTileCommandTest, RenumbersAndRedrawsTheOtherLayerAsOneStep)
{
    ASSERT_TRUE(form->mnuShowAllLayers->isChecked());
    selectTile(GetParam().tile);
    const QImage before = mapPicture();
    ASSERT_EQ(before, composedNow());
    const std::vector<std::uint8_t> frontBefore = form->scene.layer(0).map.bytes();
    const std::vector<std::uint8_t> backBefore = form->Map().bytes();

    action(QString::fromLatin1(GetParam().item))->trigger();
    EXPECT_NE(form->scene.layer(0).map.bytes(), frontBefore);
    EXPECT_EQ(form->Map().bytes(), backBefore);
    EXPECT_EQ(mapPicture(), composedNow());
    EXPECT_EQ(mapPicture(), before);
    EXPECT_TRUE(frontChanged());
    EXPECT_FALSE(backChanged());

    form->History->Stack().undo();
    EXPECT_EQ(form->scene.layer(0).map.bytes(), frontBefore);
    EXPECT_EQ(form->scene.layer(1).tiles->indices().indices, file.indices);
    EXPECT_EQ(mapPicture(), before);
    EXPECT_FALSE(frontChanged());
    EXPECT_FALSE(TileEditingOf(*form).document().isChanged());

    // Redone, the tile set comes back before the map it renumbers.
    form->History->Stack().redo();
    EXPECT_NE(form->scene.layer(0).map.bytes(), frontBefore);
    EXPECT_EQ(mapPicture(), composedNow());
    EXPECT_EQ(mapPicture(), before);
    EXPECT_TRUE(frontChanged());
}

INSTANTIATE_TEST_SUITE_P(Commands, SharedTileCommandTest,
                         testing::Values(SharedCase{"Insert", "mnuTileInsert", 3}, SharedCase{"Duplicate", "mnuTileDuplicate", 2},
                                         SharedCase{"MoveRight", "mnuTileMoveRight", 4},
                                         SharedCase{"FlipVertically", "mnuTileFlipV", 5}),
                         [](const testing::TestParamInfo<SharedCase>& info) { return std::string(info.param.name); });

TEST_F(SharedTileSetTest, ARenumberedLayerIsAskedForAtExitAndSavedBySaveAll)
{
    selectTile(3);
    action(QStringLiteral("mnuTileInsert"))->trigger();
    ASSERT_TRUE(frontChanged());
    TileEditingOf(*form).document().markSaved();
    dialogs.queueAnswer(AnswerCancel);
    EXPECT_FALSE(MayEndProgram(*form));
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("The TileMap has changes that were not saved.\n"
                                                         "Do you want to save the TileMap before exiting?"));

    const std::vector<std::uint8_t> front = form->scene.layer(0).map.bytes();
    const QString saved = files.path(QStringLiteral("front.raw"));
    dialogs.clearRecords();
    dialogs.queueFile(saved);
    form->mnuSaveAll->trigger();
    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    QFile written(saved);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), front);
    EXPECT_FALSE(frontChanged());
    EXPECT_EQ(form->scene.activeIndex(), 1);
}

// A pixel painted into a tile both layers use shows in the composed view at
// once, from the scene's own model of the tile set.
TEST_F(SharedTileSetTest, APixelEditShowsInEveryLayerComposed)
{
    selectTile(4);
    const QImage before = mapPicture();
    QTest::mouseClick(child<QWidget>(QStringLiteral("picTileColours")), Qt::LeftButton, {}, QPoint(9 * 16 + 3, 5));
    QWidget* canvas = child<QWidget>(QStringLiteral("picTileEditor"));
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(4, 4));

    const std::shared_ptr<TileSet>& tiles = form->scene.layer(0).tiles;
    EXPECT_EQ(tiles, form->scene.layer(1).tiles);
    EXPECT_EQ(tiles->indices().at(0, 8), 9);
    EXPECT_NE(mapPicture(), before);
    EXPECT_EQ(mapPicture(), composedNow());
    // BG0 cell (0, 3) names tile 4 unflipped, in front: its top-left pixel
    // is the painted colour on the console's screen.
    const std::vector<std::uint32_t> screen = ComposeScene(form->scene, {0, 0, 240, 160});
    EXPECT_EQ(screen[24 * 240], form->Palette->palette()[9]);

    // Another layer active, then back: the edit is still the tile set's, unsaved.
    form->lstLayers->setCurrentRow(0);
    EXPECT_EQ(form->scene.layer(0).tiles->indices().at(0, 8), 9);
    EXPECT_EQ(form->scene.layer(0).tiles, form->scene.layer(1).tiles);
    EXPECT_TRUE(TileEditingOf(*form).document().isChanged());
    EXPECT_EQ(mapPicture(), composedNow());
    form->lstLayers->setCurrentRow(1);
    EXPECT_TRUE(TileEditingOf(*form).document().isChanged());

    form->History->Stack().undo();
    EXPECT_EQ(tiles->indices().indices, file.indices);
    EXPECT_EQ(mapPicture(), before);
    EXPECT_FALSE(TileEditingOf(*form).document().isChanged());
}

// Every layer's tile set with unsaved edits is asked for at exit, each
// saved to its own file; the shared one once.
TEST_F(SharedTileSetTest, TheExitQuestionSavesEveryLayersEditedTileSet)
{
    const IndexedFile banked = BankedTileSet();
    const QString bankedPath = files.file(QStringLiteral("banked.png"), QByteArray(reinterpret_cast<const char*>(banked.bytes.data()),
                                                                                  static_cast<qsizetype>(banked.bytes.size())));
    form->cmdAddLayer->click();
    OpenTileSet(*form, dialogs, bankedPath);
    ASSERT_EQ(form->scene.activeIndex(), 2);
    selectTile(2);
    action(QStringLiteral("mnuTileFlipH"))->trigger();
    form->lstLayers->setCurrentRow(0);
    selectTile(5);
    action(QStringLiteral("mnuTileFlipV"))->trigger();
    const std::vector<std::uint8_t> shared = form->scene.layer(0).tiles->indices().indices;
    const std::vector<std::uint8_t> own = form->scene.layer(2).tiles->indices().indices;
    ASSERT_NE(own, banked.indices);
    form->lstLayers->setCurrentRow(1);
    dialogs.clearRecords();

    dialogs.queueAnswer(AnswerNo);  // the maps renumbered by the flips
    dialogs.queueAnswer(AnswerYes);
    EXPECT_TRUE(MayEndProgram(*form));
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[1].text,
              QStringLiteral("The TileSet has changes that were not saved.\nDo you want to save the TileSet before exiting?"));
    EXPECT_TRUE(dialogs.fileRequests().empty());
    EXPECT_EQ(ReadPng(path).indices, shared);
    EXPECT_EQ(ReadPng(bankedPath).indices, own);
    EXPECT_EQ(form->scene.activeIndex(), 1);
    EXPECT_FALSE(TileEditingOf(*form).document().isChanged(form->scene.layer(0).tiles));
    EXPECT_FALSE(TileEditingOf(*form).document().isChanged(form->scene.layer(2).tiles));
}

// The question before a used tile is deleted counts the cells of every
// layer using the tile set, here only those of the other layer.
TEST_F(SharedTileSetTest, DeletingATileAnotherLayerUsesAsksFirst)
{
    int users = 0;
    const MapDocument& front = form->scene.layer(0).map;
    for (int y = 0; y < front.height(); ++y)
        for (int x = 0; x < front.width(); ++x) users += (front.entryAt({x, y}) & 0x3ff) == 3;
    ASSERT_GT(users, 0);
    const std::vector<std::uint8_t> before = front.bytes();
    selectTile(3);
    dialogs.queueAnswer(AnswerNo);
    action(QStringLiteral("mnuTileDelete"))->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0].text, QStringLiteral("%1 cells use tile 0x03. Delete it and draw them with tile 0?").arg(users));
    EXPECT_EQ(front.bytes(), before);
    EXPECT_EQ(form->scene.active().tiles->tileCount(), kTiles);
}

// Edits let go and the file read again: both layers show the file; another
// file opened in one layer leaves the other's tile set as it was.
TEST_F(SharedTileSetTest, ReadingTheFileAgainOrAnotherFileKeepsEachLayersTileSetRight)
{
    const QImage sharedPicture = form->picTileSet->image().copy();
    selectTile(4);
    QTest::mouseClick(child<QWidget>(QStringLiteral("picTileColours")), Qt::LeftButton, {}, QPoint(9 * 16 + 3, 5));
    QTest::mouseClick(child<QWidget>(QStringLiteral("picTileEditor")), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(TileEditingOf(*form).document().isChanged());
    dialogs.queueAnswer(AnswerNo);  // let the tile set's edits go
    dialogs.queueFile(path);
    form->mnuOpenTileSet->trigger();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(form->scene.layer(0).tiles, form->scene.layer(1).tiles);
    EXPECT_EQ(form->scene.layer(0).tiles->indices().indices, file.indices);
    EXPECT_FALSE(TileEditingOf(*form).document().isChanged());
    EXPECT_EQ(mapPicture(), composedNow());

    const IndexedFile banked = BankedTileSet();
    OpenTileSet(*form, dialogs, files.file(QStringLiteral("banked.png"), QByteArray(reinterpret_cast<const char*>(banked.bytes.data()),
                                                                                   static_cast<qsizetype>(banked.bytes.size()))));
    EXPECT_NE(form->scene.layer(0).tiles, form->scene.layer(1).tiles);
    EXPECT_EQ(form->scene.layer(0).tiles->indices().indices, file.indices);
    EXPECT_EQ(form->scene.layer(1).tiles->indices().indices, banked.indices);
    form->lstLayers->setCurrentRow(0);
    EXPECT_EQ(form->scene.layer(0).tiles->indices().indices, file.indices);
    EXPECT_EQ(form->picTileSet->image(), sharedPicture);
}

QByteArray EntryBytes(int width, int height, std::uint16_t (*entry)(int, int))
{
    QByteArray bytes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint16_t value = entry(x, y);
            bytes.append(static_cast<char>(value & 0xff));
            bytes.append(static_cast<char>(value >> 8));
        }
    return bytes;
}

// A project whose two layers name one tile set file opens on one model; an
// edit made in the window is what the scene composes, the same screen the
// command line renders from the files once the tile set is saved.
TEST_F(SharedTileSetTest, AProjectsLayersOnOneFileComposeTheWindowsEdits)
{
    files.file(QStringLiteral("front.bin"), EntryBytes(32, 32, [](int x, int y) { return static_cast<std::uint16_t>(3 + (x + y) % 5); }));
    files.file(QStringLiteral("back.bin"), EntryBytes(32, 32, [](int x, int y) { return static_cast<std::uint16_t>((x + y) % 2); }));
    const QString project = files.file(QStringLiteral("screen.quilproj"), R"({
  "version": 2,
  "layers": [
    {"name": "Front", "tileSet": "shared.png", "map": "front.bin", "mapSize": {"width": 32, "height": 32}},
    {"name": "Back", "tileSet": "shared.png", "map": "back.bin", "mapSize": {"width": 32, "height": 32}}
  ],
  "activeLayer": 1
})");
    OpenProjectFile(*form, project);
    ASSERT_TRUE(dialogs.messages().empty()) << dialogs.messages()[0].text.toStdString();
    ASSERT_EQ(form->scene.layerCount(), 2);
    ASSERT_EQ(form->scene.activeIndex(), 1);
    EXPECT_EQ(form->scene.layer(0).tiles, form->scene.layer(1).tiles);
    EXPECT_EQ(TileEditingOf(*form).document().tiles(), form->scene.active().tiles);

    selectTile(3);
    QTest::mouseClick(child<QWidget>(QStringLiteral("picTileColours")), Qt::LeftButton, {}, QPoint(11 * 16 + 3, 5));
    QWidget* canvas = child<QWidget>(QStringLiteral("picTileEditor"));
    QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(4, 4));
    QMouseEvent move(QEvent::MouseMove, QPointF(7 * 16 + 4, 7 * 16 + 4), QPointF(), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, QPoint(7 * 16 + 4, 7 * 16 + 4));
    ASSERT_EQ(form->scene.layer(0).tiles->indices().at(3 * 8 + 7, 7), 11);
    const std::vector<std::uint32_t> shown = ComposeScene(form->scene, {0, 0, 240, 160});
    // Cell (0, 0) of BG0, in front, names tile 3: its diagonal is painted.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shown[static_cast<std::size_t>(i * 240 + i)], form->Palette->palette()[11]) << i;
    EXPECT_EQ(form->picTileMap->image().copy(0, 0, 240, 160), composedNow().copy(0, 0, 240, 160));

    action(QStringLiteral("mnuSaveTileSet"))->trigger();
    ASSERT_TRUE(dialogs.messages().empty());
    const ProjectRender render = RenderProject(QFile::encodeName(project).toStdString(), {}, std::nullopt);
    ASSERT_TRUE(render.failure.empty()) << render.failure;
    const QImage rendered = QImage::fromData(QByteArray(reinterpret_cast<const char*>(render.png.data()),
                                                        static_cast<qsizetype>(render.png.size())))
                                .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(rendered.size(), QSize(240, 160));
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 240; ++x)
            ASSERT_EQ(rendered.pixel(x, y), shown[static_cast<std::size_t>(y * 240 + x)]) << x << "," << y;
}

}  // namespace
}  // namespace quil
