#include "app/MapStatus.h"

#include "app/frmMain.h"
#include "map/ColourMode.h"
#include "platform/PictureArea.h"
#include "tilemap/MapEditor.h"

#include <QLabel>
#include <QStatusBar>

namespace quil {

namespace {

constexpr int kNoteMilliseconds = 5000;

QLabel* addPart(QStatusBar& bar, const char* name, bool permanent)
{
    auto* label = new QLabel(&bar);
    label->setObjectName(QLatin1String(name));
    if (permanent)
        bar.addPermanentWidget(label);
    else
        bar.addWidget(label, 1);
    return label;
}

// Only flips there are: the status bar has little room.
QString FlipsText(std::uint16_t entry)
{
    const bool horizontal = entry & kHorizontalFlipBit;
    const bool vertical = entry & kVerticalFlipBit;
    if (horizontal && vertical)
        return QStringLiteral(", Flip H+V");
    if (horizontal)
        return QStringLiteral(", Flip H");
    if (vertical)
        return QStringLiteral(", Flip V");
    return {};
}

QString EntryText(const MapDocument& map, CellPoint cell)
{
    if (!map.hasEntry(cell))
        return QStringLiteral("No entry");
    const std::uint16_t entry = map.entryAt(cell);
    const int tile = TileOf(entry, map.mode());
    const QString text = QStringLiteral("Tile %1 (0x%2)")
                             .arg(tile)
                             .arg(QString::number(tile, 16).toUpper().rightJustified(3, QLatin1Char('0')));
    if (!HasFlipBits(map.mode()))
        return text;
    if (!HasPaletteBits(map.mode()))
        return text + FlipsText(entry);
    return text + QStringLiteral(", Pal %1").arg(entry >> 12) + FlipsText(entry);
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
}

void MapStatus::update()
{
    const MapEditor& editor = *form_.Editor;
    const std::optional<CellPoint> cell = editor.hoveredCell();
    cell_->setText(cell ? QStringLiteral("X %1, Y %2").arg(cell->x).arg(cell->y) : QString());
    entry_->setText(cell ? EntryText(form_.Map(), *cell) : QString());
    const std::optional<CellRect> selected = editor.selection();
    selection_->setText(selected ? QStringLiteral("Selection %1 x %2").arg(selected->width).arg(selected->height)
                                 : QString());
    zoom_->setText(QStringLiteral("%1%").arg(form_.picTileMap->zoom() * 100));
    hint_->setText(form_.picTileMap->isEnabled() ? QString::fromLatin1(editor.tool().hint()) : QString());
}

void MapStatus::note(const QString& text)
{
    form_.staMain->showMessage(text, kNoteMilliseconds);
}

}  // namespace quil
