#include "app/GrowingLayout.h"

#include "app/frmMain.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"
#include "tilemap/MapDrawing.h"
#include "tileset/TileSetScrolling.h"
#include "view/ViewportGrowth.h"

#include <QEvent>
#include <QGroupBox>

#include <algorithm>

namespace quil {

GrowingLayout::GrowingLayout(frmMain& form, QWidget* surface, QSize openingSize)
    : QObject(&form),
      form_(form),
      surface_(surface),
      opening_(openingSize),
      openingTileSetViewportHeight_(form.picTSHold->height())
{
    using G = Growth;
    const auto rule = [](QWidget* control, G left, G top, G width, G height) {
        return Rule{control, control->geometry(), left, top, width, height};
    };
    rules_ = {
        rule(form.frmTileSet, G::None, G::None, G::None, G::TileSetHeight),
        rule(form.picTSHold, G::None, G::None, G::None, G::TileSetHeight),
        rule(form.HTSScroll, G::None, G::TileSetHeight, G::None, G::None),
        rule(form.VTSScroll, G::None, G::None, G::None, G::TileSetHeight),
        rule(form.frmTileMap, G::None, G::TileSetHeight, G::Width, G::MapHeight),
        rule(form.picTMHold, G::None, G::None, G::Width, G::MapHeight),
        rule(form.HTMScroll, G::None, G::MapHeight, G::Width, G::None),
        rule(form.VTMScroll, G::Width, G::None, G::None, G::MapHeight),
    };
    surface_->installEventFilter(this);
    form.picTileSet->installEventFilter(this);
}

bool GrowingLayout::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == surface_ || watched == form_.picTileSet)) {
        arrange();
    }
    return QObject::eventFilter(watched, event);
}

void GrowingLayout::arrange()
{
    const QSize extra = surface_->size() - opening_;
    const int tileSetNeed = form_.picTileSet->height() - openingTileSetViewportHeight_;
    const HeightShare share = ShareExtraHeight(extra.height(), tileSetNeed);
    const auto amount = [&](Growth growth) {
        switch (growth) {
        case Growth::Width:
            return std::max(extra.width(), 0);
        case Growth::TileSetHeight:
            return share.tileSet;
        case Growth::MapHeight:
            return share.map;
        case Growth::None:
            break;
        }
        return 0;
    };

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
