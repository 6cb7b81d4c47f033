/*
 * Joins tile editing to the editor window: it adds the menus and the dock, connects their signals,
 * and is the host that the tile commands, the saving and the dock work through. The window keeps
 * its own copy of the active tile set (indices, picture, size and path), while the layers hold
 * models that they may share. followWindow brings a tile set changed in the window into the model,
 * and showTiles and showLayers carry model changes back. Commands therefore call followWindow
 * before they edit. Map changes go through the window's history, whose stack in turn starts a
 * later refresh.
 */
#include "tileeditor/TileEditing.h"

#include "convert/RawTileData.h"
#include "files/RegularFile.h"
#include "platform/PictureArea.h"
#include "tileeditor/TileCommands.h"
#include "tileeditor/TileEditorDock.h"
#include "tileeditor/TileSetSaving.h"
#include "tilemap/ComposedMap.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapEditor.h"
#include "tilemap/MapHistory.h"
#include "tileset/PaletteView.h"
#include "tileset/RawTileSet.h"
#include "tileset/TilePicking.h"
#include "tileset/TileSetScrolling.h"
#include "tiles/TileSetOrigins.h"
#include "window/EditorWindow.h"
#include "window/FileFolders.h"
#include "window/PaletteColours.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QUndoStack>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quil {

namespace {

constexpr int kSaidMilliseconds = 5000;

// Origins keep their paths in this encoding, so a window path has to pass through here before the
// two are compared.
std::string NativeName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// The file's bytes, as far as any tile set file may reach.
std::vector<std::uint8_t> FileBytes(const QString& path)
{
    // A file that can't be opened or read counts as empty.
    const std::optional<RegularFile> file = RegularFile::Open(NativeName(path));
    if (!file) return {};
    return file->ReadUpTo(kMaxRawTileFileBytes + 1).value_or(std::vector<std::uint8_t>{});
}

int TilesIn(std::size_t bytes, int depth)
{
    // A tile takes 32 bytes at 4 bits and 64 at 8 bits. A remainder is dropped: 100 bytes at 4
    // bits are 3 tiles.
    return static_cast<int>(bytes / static_cast<std::size_t>(depth * kTilePixelCount / 8));
}

// The tiles console tile data hold; the sheet they were read into pads its
// last row with blank places.
int ConsoleTileCount(const std::vector<std::uint8_t>& file, const TileSetOrigin& origin)
{
    // Compressed data are counted by their unpacked size, as the packed size says nothing about
    // the number of tiles.
    const std::size_t bytes =
        origin.compression == CompressionKind::None ? file.size() : Decompress(file).bytes.size();
    return TilesIn(bytes, origin.bitDepth);
}

std::vector<std::uint32_t> PixelsOf(const QImage& picture, int width, int height)
{
    // Converted first, so that each pixel has the four bytes the copy below counts on. Only the
    // area common to both sizes is copied: a picture 120 wide in a tile set 128 wide leaves 8 zero
    // pixels at the end of each row.
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < std::min(height, argb.height()); ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * width, argb.constScanLine(y),
                    static_cast<std::size_t>(std::min(width, argb.width())) * 4);
    return pixels;
}

// The tile set the window shows: its colour indices where it has them, and
// the picture as loaded (raw tiles, whose picture follows the palette, in
// the grey ramp of their colour table). The kind of file is read from the
// file, unless the tile set is console data of itemBytes inside another.
TileSet WindowTileSet(EditorWindow& form, std::optional<std::size_t> itemBytes)
{
    const QString path = form.State.TileSetPath;
    const int width = form.State.TileSetWidth, height = form.State.TileSetHeight;
    std::optional<IndexedImage> indices;
    if (form.Palette->isIndexed()) indices = form.Palette->tileSet();
    std::vector<std::uint32_t> pixels;
    if (indices && form.Palette->ownPictureFollowsBanks()) {
        for (const std::uint8_t index : indices->indices) pixels.push_back(indices->colourTable[index]);
    } else {
        pixels = PixelsOf(form.Palette->ownPicture(), width, height);
    }
    // Taken from the size of the colour table: 16 colours mean 4 bits, anything else, a picture
    // without indices included, means 8.
    const int consoleDepth = indices && indices->colourTable.count == kBankColours ? 4 : 8;
    std::vector<std::uint8_t> file;
    TileSetOrigin origin{NativeName(path), TileSetFileKind::ConsoleTiles, consoleDepth, CompressionKind::None, {}};
    // Data inside another file keep the origin made above, and nothing is read from disk for them.
    if (!itemBytes) {
        file = FileBytes(path);
        origin = OriginOfTileSetFile(NativeName(path), file, HasRawTileName(path), consoleDepth);
    }
    const bool console = origin.kind == TileSetFileKind::ConsoleTiles;
    TileSet tiles(indices ? indices->width : width, indices ? indices->height : height, std::move(pixels),
                  std::move(indices), std::move(origin));
    // The sheet may have more places than tiles. 640 bytes at 4 bits set the count to 640 / 32 =
    // 20, whatever the sheet's last row holds.
    if (itemBytes)
        tiles.useTiles(TilesIn(*itemBytes, consoleDepth));
    else if (console)
        tiles.useTiles(ConsoleTileCount(file, tiles.origin()));
    return tiles;
}

QImage ImageOf(const TileSet& tiles)
{
    // Filled as ARGB32, whose 32-bit pixels match those of the tile set, and converted at the end
    // to the format without alpha.
    QImage image(tiles.width(), tiles.height(), QImage::Format_ARGB32);
    for (int y = 0; y < tiles.height(); ++y)
        std::memcpy(image.scanLine(y), tiles.pixels().data() + static_cast<std::size_t>(y) * tiles.width(),
                    static_cast<std::size_t>(tiles.width()) * 4);
    return image.convertToFormat(QImage::Format_RGB32);
}

// A null `before` puts the item at the end of the menu.
QAction* AddItem(QMenu* menu, QAction* before, const char* name, const QString& caption)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(QLatin1String(name));
    menu->insertAction(before, action);
    return action;
}

}  // namespace

// The order matters: the dock reads the View item that buildMenus makes, and wire connects to
// items of both. The object name is what TileEditingOf searches for.
TileEditing::TileEditing(EditorWindow& form) : QObject(form.mainWindow()), form_(form)
{
    setObjectName(QStringLiteral("TileEditing"));
    buildMenus();
    buildDock();
    wire();
    refresh();
}

void TileEditing::buildMenus()
{
    const QList<QAction*> file = form_.mnuFile->actions();
    const qsizetype openAt = file.indexOf(form_.mnuOpenTileSet);
    // Both items are inserted before the entry that followed Open, which leaves Save above Save
    // As. When Open is last, the null makes them go to the end.
    QAction* afterOpen = openAt + 1 < file.size() ? file[openAt + 1] : nullptr;
    form_.mnuSaveTileSet = AddItem(form_.mnuFile, afterOpen, "mnuSaveTileSet", QStringLiteral("Save TileSe&t"));
    form_.mnuSaveTileSetAs =
        AddItem(form_.mnuFile, afterOpen, "mnuSaveTileSetAs", QStringLiteral("Save TileSet As..."));

    form_.mnuTiles = new QMenu(QStringLiteral("T&iles"), form_.mnuEdit);
    form_.mnuTiles->setObjectName(QStringLiteral("mnuTiles"));
    form_.mnuTiles->menuAction()->setObjectName(QStringLiteral("mnuTiles"));
    form_.mnuEdit->insertMenu(form_.mnuSepEditTools, form_.mnuTiles);
    // One row of the table is one command: the window's member that keeps the action, its object
    // name, its caption and the function to run. The lambdas capture nothing, so they fit the
    // plain function pointer.
    struct Command {
        QAction* MenuItems::*item;
        const char* name;
        const char* caption;
        void (*run)(TileEditorHost&);
    };
    static constexpr Command kCommands[] = {
        {&MenuItems::mnuTileInsert, "mnuTileInsert", "&Insert Blank Tile", InsertBlankTile},
        {&MenuItems::mnuTileDuplicate, "mnuTileDuplicate", "&Duplicate Tile", DuplicateTile},
        {&MenuItems::mnuTileDelete, "mnuTileDelete", "Dele&te Tile", DeleteTile},
        {&MenuItems::mnuTileMoveLeft, "mnuTileMoveLeft", "Move Tile &Left",
         [](TileEditorHost& host) { MoveTileBy(host, -1); }},
        {&MenuItems::mnuTileMoveRight, "mnuTileMoveRight", "Move Tile &Right",
         [](TileEditorHost& host) { MoveTileBy(host, 1); }},
        {&MenuItems::mnuTileFlipH, "mnuTileFlipH", "Flip Tile Pixels &Horizontally",
         [](TileEditorHost& host) { FlipTilePixels(host, true); }},
        {&MenuItems::mnuTileFlipV, "mnuTileFlipV", "Flip Tile Pixels &Vertically",
         [](TileEditorHost& host) { FlipTilePixels(host, false); }},
    };
    for (const Command& command : kCommands) {
        QAction* action = AddItem(form_.mnuTiles, nullptr, command.name, QString::fromUtf8(command.caption));
        form_.*command.item = action;
        connect(action, &QAction::triggered, this, [this, run = command.run] {
            // The command edits the model, which must first hold what the window shows; otherwise
            // the edit would be made on an outdated tile set.
            followWindow();
            run(*this);
        });
    }

    const QList<QAction*> view = form_.mnuView->actions();
    const qsizetype paletteAt = view.indexOf(form_.mnuPaletteWindow);
    form_.mnuTileEditor = AddItem(form_.mnuView, paletteAt + 1 < view.size() ? view[paletteAt + 1] : nullptr,
                                  "mnuTileEditor", QStringLiteral("&Tile Editor"));
    form_.mnuTileEditor->setCheckable(true);
}

void TileEditing::buildDock()
{
    dckTileEditor = new TileEditorDock(*this, form_.mainWindow());
    form_.mainWindow()->addDockWidget(Qt::RightDockWidgetArea, dckTileEditor);
    // The check mark is restored before wire connects to the item, so the toggled handler doesn't
    // run for it and the dock's visibility is set here directly.
    form_.RestoreCheck(form_.mnuTileEditor);
    dckTileEditor->setVisible(form_.mnuTileEditor->isChecked());
}

void TileEditing::wire()
{
    // refresh passes over a hidden dock, so a dock just shown has to be brought up to date here.
    connect(form_.mnuTileEditor, &QAction::toggled, this, [this](bool shown) {
        form_.RememberCheck(form_.mnuTileEditor);
        dckTileEditor->setVisible(shown);
        refresh();
    });
    connect(form_.mnuSaveTileSet, &QAction::triggered, this, [this] {
        followWindow();
        SaveTileSet(*this);
    });
    connect(form_.mnuSaveTileSetAs, &QAction::triggered, this, [this] {
        followWindow();
        SaveTileSetAs(*this);
    });
    // Steps of others (palette edits, an undone optimisation) may change what
    // the dock shows; it follows once they are done, never while the window
    // is being taken down with its history.
    laterRefresh_.setSingleShot(true);
    connect(&laterRefresh_, &QTimer::timeout, this, [this] { refresh(); });
    // Starting a running timer begins it again, so a burst of index changes, such as a macro's,
    // ends in one refresh.
    connect(&undoStack(), &QUndoStack::indexChanged, &laterRefresh_, qOverload<>(&QTimer::start));
    connect(form_.cmbPal, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    for (QAction* mode : {form_.mnu4BPP, form_.mnu8BPP, form_.mnu8BPPText})
        connect(mode, &QAction::triggered, this, [this] { refresh(); });
    wireTileDrag();
}

// A Ctrl+drag of a tile in picTileSet moves it to the tile dropped on.
void TileEditing::wireTileDrag()
{
    // dragFrom_ holds the tile under a Ctrl+left press and is -1 when no such drag is going on.
    connect(form_.picTileSet, &PictureArea::mouseDown, this, [this](int button, int shift, double x, double y) {
        dragFrom_ = button == LeftButton && (shift & CtrlKey) ? tileAt(x, y) : -1;
        refresh();
    });
    // During a plain left drag the dock follows the brush; during a tile drag it is left alone.
    connect(form_.picTileSet, &PictureArea::mouseMove, this, [this](int button, int, double, double) {
        if (button == LeftButton && dragFrom_ < 0) refresh();
    });
    connect(form_.picTileSet, &PictureArea::mouseUp, this, [this](int button, int shift, double x, double y) {
        // Cleared before any test, so each release ends the drag, whether or not it moves a tile.
        const int from = std::exchange(dragFrom_, -1);
        const int to = tileAt(x, y);
        // Ctrl must still be held at the release, and both ends must be different tiles of the
        // set.
        if (button != LeftButton || !(shift & CtrlKey) || from < 0 || to < 0 || from == to) {
            refresh();
            return;
        }
        followWindow();
        MoveTile(*this, from, to);
    });
    // A pick from the map (a right press) makes its tile the brush's.
    connect(form_.picTileMap, &PictureArea::mouseUp, this, [this] { refresh(); });
}

// Gives the tile at a point of the picture, or -1 outside the tiles. In a sheet 16 tiles wide, the
// point (20, 9) is column 2 of row 1, so tile 18. The column test keeps a point right of the sheet
// from naming a tile of the next row, and the count test leaves out the blank places after the
// last tile.
int TileEditing::tileAt(double x, double y)
{
    const TileSet& tiles = document().edited();
    const int column = static_cast<int>(std::nearbyint(x)) / kTileSide;
    const int row = static_cast<int>(std::nearbyint(y)) / kTileSide;
    if (x < 0 || y < 0 || column >= tiles.tilesWide()) return -1;
    const int tile = row * tiles.tilesWide() + column;
    return tile < tiles.tileCount() ? tile : -1;
}

// Brings the model in line with the window first, as the enabling below reads the model. showTiles
// must not call this, because followWindow can reach showTiles through adoptWindowTileSet and
// would come round again.
void TileEditing::refresh()
{
    followWindow();
    const bool editable = hasTileSet() && document().edited().hasIndices();
    for (QAction* action : form_.mnuTiles->actions()) action->setEnabled(editable);
    form_.mnuTiles->menuAction()->setEnabled(editable);
    form_.mnuSaveTileSet->setEnabled(editable);
    form_.mnuSaveTileSetAs->setEnabled(editable);
    if (dckTileEditor->isVisible()) dckTileEditor->refresh();
}

std::optional<std::size_t> TileEditing::itemBytes() const
{
    // The item counts only while the window still shows it under its name. Opening another file
    // changes the path, and that alone puts the item out of use.
    if (!item_.write || item_.name != form_.State.TileSetPath) return std::nullopt;
    return item_.bytes;
}

// Adopts without comparing, unlike followWindow, so a file read again reaches the model even when
// its indices and path are the same.
void TileEditing::takeFromWindow()
{
    adoptWindowTileSet();
    refresh();
}

void TileEditing::takeItem(const QString& name, std::size_t bytes, ItemWriter write)
{
    // Stored before the adoption, which asks itemBytes for the size. For that the window's path
    // must already be this name.
    item_ = {name, std::move(write), bytes};
    takeFromWindow();
}

void TileEditing::followWindow()
{
    if (!hasTileSet()) return;
    const TileSet& tiles = document().edited();
    const bool windowIndexed = form_.Palette->isIndexed();
    // Indexed tile sets are compared by indices and width, so a change of colours alone doesn't
    // count as a new tile set. Without indices only the sizes are compared, and a different
    // picture of equal size is noticed by its path.
    const bool same = windowIndexed ? tiles.hasIndices() && tiles.indices().indices == form_.Palette->tileSet().indices &&
                                          tiles.width() == form_.Palette->tileSet().width
                                    : !tiles.hasIndices() && tiles.width() == form_.State.TileSetWidth &&
                                          tiles.height() == form_.State.TileSetHeight;
    const bool samePath = tiles.origin().path == NativeName(form_.State.TileSetPath);
    if (!same || !samePath) adoptWindowTileSet();
}

// The file read again changes its one model, whichever layers (all of one
// mode) share it; a file another layer of the same mode uses is that
// layer's model; any other file gets a model of its own, so that no other
// layer's tile set changes.
void TileEditing::adoptWindowTileSet()
{
    TileSet read = WindowTileSet(form_, itemBytes());
    Scene& scene = form_.scene;
    Layer& active = scene.active();
    // Same file as before, shared by layers of one mode only: the model is filled anew in place,
    // so each layer that points to it sees the new tiles.
    if (!active.tiles->origin().path.empty() && active.tiles->origin().path == read.origin().path &&
        SharedInOneMode(scene, active.tiles)) {
        document().open(std::move(read));
        showLayers();
        return;
    }
    for (int i = 0; i < scene.layerCount(); ++i) {
        const Layer& other = scene.layer(i);
        // A layer of another mode keeps a model of its own even for the same file.
        if (i == scene.activeIndex() || other.mode() != active.mode() || other.tiles->origin().path != read.origin().path)
            continue;
        // From here both layers point to one model, and an edit made through either shows in both.
        active.tiles = other.tiles;
        // Its edits not saved yet stay, and the window shows them.
        if (document().isChanged()) {
            showTiles();
        } else if (!(document().edited() == read)) {
            document().open(std::move(read));
            showLayers();
        }
        return;
    }
    // Only the active layer's pointer changes; layers that shared the old model keep it.
    active.tiles = std::make_shared<TileSet>(std::move(read));
    // Called for its effect: it makes the document take up the new model.
    document();
}

QWidget& TileEditing::window()
{
    return *form_.mainWindow();
}

bool TileEditing::hasTileSet() const
{
    return !form_.State.TileSetPath.isEmpty();
}

// The sharing is renewed at each call, so a switch of the active layer needs no notice; the next
// call edits the new layer's tile set.
TileSetDocument& TileEditing::document()
{
    // The active layer's tile set is the one edited.
    document_.share(form_.scene.active().tiles);
    return document_;
}

// Carries the edited model to the window's palette, picture and sizes, then to the layers and the
// dock. Without a tile set or without indices, the window's copy stays as it is.
void TileEditing::showTiles()
{
    const TileSet& tiles = document().edited();
    if (hasTileSet() && tiles.hasIndices()) {
        if (tiles.origin().kind == TileSetFileKind::ConsoleTiles) {
            // The palette makes the picture of raw tiles, so they are handed over before the
            // picture is fetched; other tile sets bring their own.
            form_.Palette->setRawTiles(tiles.indices());
            form_.picTileSet->setPicture(form_.Palette->ownPicture());
        } else {
            const QImage image = ImageOf(tiles);
            form_.picTileSet->setPicture(image);
            form_.Palette->setTileSet(tiles.indices(), image);
        }
        // Compared before the sizes are overwritten, as the scroll bars are fitted only when the
        // sheet changed size.
        const bool resized = form_.State.TileSetWidth != tiles.width() || form_.State.TileSetHeight != tiles.height();
        form_.State.TileSetWidth = tiles.width();
        form_.State.TileSetHeight = tiles.height();
        if (resized) FitTileSetScrollBars(form_);
        ShowPaletteView(form_.TileSets());
        RedrawBrushPreview(form_.TileSets());
    }
    showLayers();
    if (dckTileEditor->isVisible()) dckTileEditor->refresh();
}

// The other layers' tile sets as the window keeps them for their next turn
// as the active layer, equal to their models, and every layer drawn anew.
void TileEditing::showLayers()
{
    Scene& scene = form_.scene;
    for (int i = 0; i < scene.layerCount(); ++i) {
        const TileSet& tiles = *scene.layer(i).tiles;
        ShownTileSet& shown = form_.Layers[static_cast<std::size_t>(i)].tileSet;
        // Left alone are the active layer, whose copy showTiles handles, tile sets without
        // indices, layers with no file or a different one, and copies already equal to their
        // model.
        if (i == scene.activeIndex() || !tiles.hasIndices() || shown.path.isEmpty() ||
            NativeName(shown.path) != tiles.origin().path || (shown.indices && *shown.indices == tiles.indices()))
            continue;
        shown.indices = tiles.indices();
        shown.picture = ImageOf(tiles);
    }
    RedrawLayers(form_);
}

ColourMode TileEditing::mode() const
{
    return form_.Mode();
}

int TileEditing::cellsNamingTile(int tile) const
{
    int cells = 0;
    const Scene& scene = form_.scene;
    for (int i = 0; i < scene.layerCount(); ++i)
        if (scene.layer(i).tiles == scene.active().tiles) cells += CellsNamingTile(scene.layer(i).map, tile);
    return cells;
}

// Renumbers each map whose layer shares the edited model and returns the number of changed
// entries. Layers with other models keep their numbers, as their tiles didn't move. The sum is
// gathered inside the recorded edits, so it relies on them having run before the return.
int TileEditing::renumberMaps(const QString& step, const TileRenumbering& renumbering)
{
    int renumbered = 0;
    Scene& scene = form_.scene;
    for (int i = 0; i < scene.layerCount(); ++i) {
        if (scene.layer(i).tiles != document_.tiles() || i == scene.activeIndex()) continue;
        form_.History->RecordLayer(form_.Layers[static_cast<std::size_t>(i)].id, step,
                                   [&](MapDocument& map) { renumbered += Renumber(map, renumbering).entries; });
    }
    // The active layer's map through its own history, which redraws it on undo.
    form_.History->Record(step, [&] { renumbered += Renumber(form_.Map(), renumbering).entries; });
    return renumbered;
}

QUndoStack& TileEditing::undoStack()
{
    return form_.History->Stack();
}

int TileEditing::brushTile() const
{
    // Of a brush larger than one cell, the top left cell decides.
    return TileOf(form_.Editor->brush().at(0, 0), form_.Mode());
}

int TileEditing::brushBank() const
{
    // The box's index is -1 while nothing is chosen, which counts as bank 0.
    return std::max(0, form_.cmbPal->currentIndex());
}

// Selects by acting out a left press on the tile's top left corner, so the brush changes just as
// after a click. Tile 18 in a sheet 16 wide gives x = 2 * 8 = 16 and y = 1 * 8 = 8.
void TileEditing::selectTile(int tile)
{
    const int wide = document().edited().tilesWide();
    // An empty sheet would otherwise divide by zero below.
    if (wide <= 0) return;
    picTileSet_MouseDown(form_.TileSets(), LeftButton, 0, tile % wide * kTileSide, tile / wide * kTileSide);
    refresh();
}

const ConsolePalette& TileEditing::shownColours() const
{
    return form_.Palette->palette();
}

// Lists layer ids, the active layer's first. A changed tile set shared by several layers is named
// once, by the first of them to come up.
std::vector<int> TileEditing::layersWithUnsavedTileSets()
{
    std::vector<int> layers;
    std::vector<const TileSet*> asked;
    const Scene& scene = form_.scene;
    const auto note = [&](int i) {
        const std::shared_ptr<TileSet>& tiles = scene.layer(i).tiles;
        if (!document_.isChanged(tiles) || std::find(asked.begin(), asked.end(), tiles.get()) != asked.end()) return;
        asked.push_back(tiles.get());
        layers.push_back(form_.Layers[static_cast<std::size_t>(i)].id);
    };
    // Called for its effect, so that the document holds the active layer's tile set before its
    // changes are asked about.
    document();
    if (hasTileSet()) note(scene.activeIndex());
    for (int i = 0; i < scene.layerCount(); ++i)
        if (i != scene.activeIndex()) note(i);
    return layers;
}

int TileEditing::activeLayer() const
{
    return form_.ActiveLayerId();
}

void TileEditing::showLayer(int layer)
{
    form_.ShowLayerOf(layer);
}

void TileEditing::say(const QString& text)
{
    form_.mainWindow()->statusBar()->showMessage(text, kSaidMilliseconds);
}

void TileEditing::tileSetSavedAs(const QString& path)
{
    // Saving under the path already shown keeps the item and its writer.
    if (path == form_.State.TileSetPath) return;
    // From now on the tile set is that file's, not the other file's data.
    item_ = {};
    form_.State.TileSetPath = path;
    form_.Folders().NoteOpened(FileKind::TileSet, path);
}

bool TileEditing::tileSetIsItem() const
{
    return hasTileSet() && itemBytes().has_value();
}

// Hands the bytes to the item's writer, which answers with the name they were stored under, or
// with nothing on failure; in that case no state changes.
bool TileEditing::writeTileSetItem(std::span<const std::uint8_t> bytes)
{
    // The writer stays whole while it runs, whatever it shows.
    const ItemWriter write = item_.write;
    const std::optional<QString> name = write(bytes);
    if (!name) return false;
    // The item, the window's path and the model's origin take the new name together. If one stayed
    // behind, itemBytes would no longer recognise the item, or followWindow would see another path
    // and adopt the window's tile set over the model.
    item_.name = *name;
    item_.bytes = bytes.size();
    form_.State.TileSetPath = *name;
    TileSet& tiles = document().edited();
    TileSetOrigin origin = tiles.origin();
    origin.path = NativeName(*name);
    tiles.setOrigin(std::move(origin));
    return true;
}

// WireTileEditing must have run for this window before, as the result of the search is
// dereferenced at once.
TileEditing& TileEditingOf(EditorWindow& form)
{
    return *form.mainWindow()->findChild<TileEditing*>(QStringLiteral("TileEditing"), Qt::FindDirectChildrenOnly);
}

void WireTileEditing(EditorWindow& form)
{
    // The main window is the parent and deletes the object, so the pointer needs no keeping.
    new TileEditing(form);
}

bool MayLetTileSetGo(EditorWindow& form, const QString& reason)
{
    return MayLetTileSetGo(static_cast<TileEditorHost&>(TileEditingOf(form)), reason);
}

}  // namespace quil
