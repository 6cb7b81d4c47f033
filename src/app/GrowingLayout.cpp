/*
 * Places the window's controls whenever the surface or the tile set picture is resized or the user
 * drags the splitter. The constructor records every opening position, and arrange always adds the
 * current growth to those, never to the last result, so repeated resizing cannot make controls
 * drift. The tile set's share is worked out first, then the splitter is sized, and only then can
 * the map's growth be read from its frame.
 */
#include "app/GrowingLayout.h"

#include "app/SettingsKeys.h"
#include "app/frmMain.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "tilemap/MapDrawing.h"
#include "tileset/TileSetScrolling.h"
#include "view/ViewportGrowth.h"

#include <QEvent>
#include <QGroupBox>
#include <QSettings>
#include <QSplitter>

#include <algorithm>

namespace quil {

namespace {

// A stored height that is no number is no choice: the automatic share holds.
std::optional<int> storedTopPaneHeight()
{
    // A missing key leaves ok false as well, so a first start uses the automatic share.
    bool ok = false;
    const int height = QSettings().value(settings::TopPaneHeight).toInt(&ok);
    return ok ? std::optional<int>(height) : std::nullopt;
}

}  // namespace

GrowingLayout::GrowingLayout(frmMain& form, QWidget* surface, QSize openingSize)
    : QObject(&form),
      form_(form),
      surface_(surface),
      opening_(openingSize),
      openingTileSetViewport_(form.picTSHold->size()),
      openingTopPaneHeight_(form.picTopPane->height()),
      openingMapFrame_(form.frmTileMap->size()),
      panesMargins_(openingSize - form.splPanes->size()),
      chosenTopPaneHeight_(storedTopPaneHeight())
{
    using G = Growth;
    // A rule names which growth is added to each of the four values of the opening geometry.
    // HTSScroll, for instance, moves down by the tile set's extra height and widens by its extra
    // width, while its own height stays.
    const auto rule = [](QWidget* control, G left, G top, G width, G height) {
        return Rule{control, control->geometry(), left, top, width, height};
    };
    // The top pane's frames follow the pane; the splitter places the map
    // frame, and the map's viewport follows that frame.
    rules_ = {
        rule(form.frmTileSet, G::None, G::None, G::TileSetWidth, G::TileSetHeight),
        rule(form.picTSHold, G::None, G::None, G::TileSetWidth, G::TileSetHeight),
        rule(form.HTSScroll, G::None, G::TileSetHeight, G::TileSetWidth, G::None),
        rule(form.VTSScroll, G::TileSetWidth, G::None, G::None, G::TileSetHeight),
        rule(form.frmBlockInfo, G::TileSetWidth, G::None, G::None, G::None),
        rule(form.frmSize, G::TileSetWidth, G::None, G::None, G::None),
        rule(form.frmSaveSettings, G::TileSetWidth, G::None, G::None, G::None),
        rule(form.picTMHold, G::None, G::None, G::MapWidth, G::MapHeight),
        rule(form.HTMScroll, G::None, G::MapHeight, G::MapWidth, G::None),
        rule(form.VTMScroll, G::MapWidth, G::None, G::None, G::MapHeight),
    };
    surface_->installEventFilter(this);
    form.picTileSet->installEventFilter(this);
    // Only the user's drags report a move; the layout's own setSizes does not.
    connect(form.splPanes, &QSplitter::splitterMoved, this, &GrowingLayout::splitterDragged);
}

// The event is only observed and still reaches the widget. By the time it arrives, size() already
// gives the new size, which arrange relies on.
bool GrowingLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == surface_ || watched == form_.picTileSet)) {
        arrange();
    }
    return QObject::eventFilter(watched, event);
}

// With an opening height of 200 and a chosen 260, an extra height of 100 gives a growth of 60, and
// an extra of 40 gives 40. A chosen 150 gives 0, so the pane is not asked to go below its opening
// height. The inner max keeps the upper bound from falling below 0, which std::clamp does not
// allow.
int GrowingLayout::topPaneGrowth(int extraHeight) const
{
    if (chosenTopPaneHeight_) {
        return std::clamp(*chosenTopPaneHeight_ - openingTopPaneHeight_, 0, std::max(extraHeight, 0));
    }
    const int need = form_.picTileSet->height() - openingTileSetViewport_.height();
    return ShareExtraHeight(extraHeight, need).tileSet;
}

// The height is stored as dragged, before arrange limits it, so a larger window can later grant
// all of it.
void GrowingLayout::splitterDragged()
{
    chosenTopPaneHeight_ = form_.picTopPane->height();
    QSettings().setValue(settings::TopPaneHeight, *chosenTopPaneHeight_);
    arrange();
}

void GrowingLayout::arrange()
{
    const QSize extra = surface_->size() - opening_;
    const int tileSetWidth =
        TileSetWidening(extra.width(), form_.picTileSet->width() - openingTileSetViewport_.width());
    const int tileSetHeight = topPaneGrowth(extra.height());

    QSplitter& panes = *form_.splPanes;
    // The splitter needs its new size before it is divided. If it is 580 high with a handle of 5
    // and the top pane takes 200, the map frame gets 375.
    panes.resize(surface_->size() - panesMargins_);
    const int topPane = openingTopPaneHeight_ + tileSetHeight;
    panes.setSizes({topPane, panes.height() - panes.handleWidth() - topPane});

    // Read after setSizes, because the splitter, not a rule, sizes the map frame.
    const QSize mapGrowth = form_.frmTileMap->size() - openingMapFrame_;
    const auto amount = [&](Growth growth) {
        switch (growth) {
        case Growth::TileSetWidth:
            return tileSetWidth;
        case Growth::TileSetHeight:
            return tileSetHeight;
        case Growth::MapWidth:
            return mapGrowth.width();
        case Growth::MapHeight:
            return mapGrowth.height();
        case Growth::None:
            break;
        }
        return 0;
    };

    // Kept from before the rules run, so the scroll bars are fitted only for a viewport whose size
    // really changed.
    const QSize tileSetViewport = form_.picTSHold->size();
    const QSize mapViewport = form_.picTMHold->size();
    for (const Rule& r : rules_) {
        r.control->setGeometry(r.opening.x() + amount(r.left), r.opening.y() + amount(r.top),
                               r.opening.width() + amount(r.width), r.opening.height() + amount(r.height));
    }
    if (form_.picTSHold->size() != tileSetViewport) {
        FitTileSetScrollBars(form_);
    }
    if (form_.picTMHold->size() != mapViewport) {
        FitMapScrollBars(form_);
    }
}

}  // namespace quil
