#include "app/RomWiring.h"

#include "app/frmMain.h"
#include "map/MapDocument.h"
#include "platform/Dialogs.h"
#include "romwindow/RomItemHost.h"
#include "romwindow/RomWindow.h"
#include "tileeditor/TileEditing.h"
#include "tilemap/MapDrawing.h"
#include "tilemap/MapFileOrder.h"
#include "tilemap/MapFileStatus.h"
#include "tilemap/MapGeometry.h"
#include "tilemap/MapHistory.h"
#include "tilemap/bytes/MapFileFormat.h"
#include "tileset/PaletteLoading.h"
#include "tileset/TileSetLoading.h"

#include <QMenu>
#include <QStatusBar>

namespace quil {

namespace {

constexpr int kSaidMilliseconds = 8000;

// The editor as the ROM window sees it.
class RomItemOpening : public QObject, public RomItemHost {
public:
    explicit RomItemOpening(EditorWindow& form) : QObject(form.mainWindow()), form_(form) {}

    QWidget* MessageOwner() override { return form_.mainWindow(); }

    // As a map file is opened, but with no undo step to go back to: the map
    // shown and the data Save TileMap writes back must stay one.
    bool OpenMapData(std::vector<std::uint8_t> entries, const QString& name, ItemWriter writeBack) override
    {
        if (form_.State.TileSetPath.isEmpty()) {
            MsgBox(form_.mainWindow(), QStringLiteral("A TileSet is needed first.\nOpen a TileSet, then the TileMap."),
                   MsgIcon::Information, MsgButtons::OK, QStringLiteral("INFO"));
            return false;
        }
        const bool twoByteEntries = EntryBytesOf(form_.Mode()) == 2;
        const auto length = static_cast<std::int64_t>(entries.size());
        const std::optional<MapSize> size = GuessMapSize(length, twoByteEntries);
        if (!IsAcceptedMapLength(length, twoByteEntries) || !size) {
            MsgBox(form_.mainWindow(),
                   QStringLiteral("The data at %1 (%2 bytes) are no TileMap of a size known for this mode.")
                       .arg(name)
                       .arg(entries.size()),
                   MsgIcon::Information, MsgButtons::OK, QStringLiteral("INFO"));
            return false;
        }
        if (!form_.MayOpenAnotherMap() || !MayReplaceMissingTiles(entries, *size)) return false;
        OpenMapFileBytes(form_, std::move(entries), size->width, size->height);
        form_.Map().replaceMissingTiles(TileCount(form_));
        DrawTileMap(form_, twoByteEntries);
        form_.History->Restart();
        form_.MapCompression = CompressionKind::None;
        form_.MapFile->SetItem(name, std::move(writeBack));
        return true;
    }

    // As console tile data are opened, and Save TileSet then writes them back.
    bool OpenTileSetData(std::span<const std::uint8_t> tiles, const QString& name, ItemWriter writeBack) override
    {
        if (!quil::OpenTileSetData(form_.TileSets(), tiles, name)) return false;
        TileEditingOf(form_).takeItem(name, tiles.size(), std::move(writeBack));
        return true;
    }

    bool OpenPaletteData(std::span<const std::uint8_t> colours, const QString& name) override
    {
        return LoadPaletteData(form_.TileSets(), colours, name);
    }

    void ShowStatus(const QString& text) override
    {
        form_.mainWindow()->statusBar()->showMessage(text, kSaidMilliseconds);
    }

private:
    // Asked before the map is replaced, so that No ("the loading will be
    // canceled") leaves the map, and the file Save TileMap writes to, as
    // they were: the ROM is never written with a map the user refused.
    bool MayReplaceMissingTiles(const std::vector<std::uint8_t>& entries, MapSize size)
    {
        MapDocument data;
        data.reset(form_.Mode(), size.width, size.height);
        data.open(entries, size.width, size.height);
        if (!data.namesMissingTiles(TileCount(form_))) return true;
        form_.State.LastAnswer = AskReplaceMissingTiles(form_);
        return form_.State.LastAnswer == AnswerYes;
    }

    EditorWindow& form_;
};

}  // namespace

void BuildRomWindow(frmMain& form)
{
    auto* host = new RomItemOpening(form);
    new RomWindow(form, *form.mnuFile, form.mnuSep2, *form.mnuView, *host);
}

RomWindow* RomWindowOf(const QObject& window)
{
    return window.findChild<RomWindow*>(QStringLiteral("RomWindow"));
}

}  // namespace quil
