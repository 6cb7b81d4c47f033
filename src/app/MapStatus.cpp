#include "app/MapStatus.h"

#include "app/frmMain.h"
#include "map/ColourMode.h"
#include "platform/FittingBar.h"
#include "platform/FittingLabel.h"
#include "platform/PictureArea.h"
#include "tilemap/MapEditor.h"

#include <QStatusBar>

namespace quil {

namespace {

constexpr int kNoteMilliseconds = 5000;

FittingLabel* addPart(QStatusBar& bar, const char* name, bool permanent)
{
    auto* label = new FittingLabel(&bar);
    label->setObjectName(QLatin1String(name));
    if (permanent)
        bar.addPermanentWidget(label);
    else
        bar.addWidget(label, 1);
    return label;
}

// Only flips there are: the status bar has little room.
QString FlipsText(std::uint16_t entry, const QString& word)
{
    const bool horizontal = entry & kHorizontalFlipBit;
    const bool vertical = entry & kVerticalFlipBit;
    const QString which = horizontal && vertical ? QStringLiteral("H+V")
                          : horizontal           ? QStringLiteral("H")
                          : vertical             ? QStringLiteral("V")
                                                 : QString();
    return which.isEmpty() ? QString() : QStringLiteral(", ") + word + which;
}

// The entry's forms, full first: then without the tile's hexadecimal
// number, then with fewer words.
QStringList EntryForms(const MapDocument& map, CellPoint cell)
{
    if (!map.hasEntry(cell))
        return {QStringLiteral("No entry")};
    const std::uint16_t entry = map.entryAt(cell);
    const int tile = TileOf(entry, map.mode());
    const QString hex = QString::number(tile, 16).toUpper().rightJustified(3, QLatin1Char('0'));
    const QString palette =
        HasPaletteBits(map.mode()) ? QStringLiteral(", Pal %1").arg(entry >> 12) : QString();
    const bool flips = HasFlipBits(map.mode());
    const QString longFlips = flips ? FlipsText(entry, QStringLiteral("Flip ")) : QString();
    const QString shortFlips = flips ? FlipsText(entry, QString()) : QString();
    return {QStringLiteral("Tile %1 (0x%2)").arg(tile).arg(hex) + palette + longFlips,
            QStringLiteral("Tile %1").arg(tile) + palette + longFlips,
            QStringLiteral("Tile %1").arg(tile) + palette + shortFlips,
            QString::number(tile) + palette + shortFlips};
}

// The hint's forms: its parts ("Left: paint, right: pick") dropped from the
// last, down to the first, which the bar always has room for.
QStringList HintForms(const QString& hint)
{
    QStringList parts = hint.split(QStringLiteral(", "), Qt::SkipEmptyParts);
    QStringList forms;
    while (!parts.isEmpty()) {
        forms << parts.join(QStringLiteral(", "));
        parts.removeLast();
    }
    return forms;
}

}  // namespace

MapStatus::MapStatus(frmMain& form) : form_(form)
{
    form.staMain = form.statusBar();
    form.staMain->setObjectName(QStringLiteral("staMain"));
    form.staMain->setSizeGripEnabled(true);
    hint_ = addPart(*form.staMain, "lblStatusHint", false);
    cell_ = addPart(*form.staMain, "lblStatusCell", true);
    entry_ = addPart(*form.staMain, "lblStatusEntry", true);
    selection_ = addPart(*form.staMain, "lblStatusSelection", true);
    zoom_ = addPart(*form.staMain, "lblStatusZoom", true);
    // Where the bar is narrow the parts shorten, the least needed first:
    // the palette files (the palette window names them too), the hint, then
    // what is under the pointer; the map's file and the zoom last.
    new FittingBar(*form.staMain, {QStringLiteral("lblPaletteBanks"), QStringLiteral("lblStatusHint"),
                                   QStringLiteral("lblStatusEntry"), QStringLiteral("lblStatusSelection"),
                                   QStringLiteral("lblStatusCell"), QStringLiteral("lblMapFile"),
                                   QStringLiteral("lblStatusZoom")});
}

void MapStatus::update()
{
    const MapEditor& editor = *form_.Editor;
    const std::optional<CellPoint> cell = editor.hoveredCell();
    cell_->setForms(cell ? QStringList{QStringLiteral("X %1, Y %2").arg(cell->x).arg(cell->y),
                                       QStringLiteral("%1, %2").arg(cell->x).arg(cell->y)}
                         : QStringList{});
    entry_->setForms(cell ? EntryForms(form_.Map(), *cell) : QStringList{});
    const std::optional<CellRect> selected = editor.selection();
    selection_->setForms(selected ? QStringList{QStringLiteral("Selection %1 x %2").arg(selected->width).arg(selected->height),
                                                QStringLiteral("%1 x %2").arg(selected->width).arg(selected->height)}
                                  : QStringList{});
    zoom_->setForms({QStringLiteral("%1%").arg(form_.picTileMap->zoom() * 100)});
    hint_->setForms(form_.picTileMap->isEnabled() ? HintForms(QString::fromLatin1(editor.tool().hint())) : QStringList{});
}

void MapStatus::note(const QString& text)
{
    form_.staMain->showMessage(text, kNoteMilliseconds);
}

}  // namespace quil
