#include "app/MainLayout.h"

#include "app/ControlMaking.h"
#include "app/GrowingLayout.h"
#include "app/MainSideFrames.h"
#include "app/frmMain.h"
#include "platform/OutlineShape.h"
#include "platform/PictureArea.h"
#include "platform/ScrollBar.h"

#include <QCursor>
#include <QGroupBox>
#include <QPixmap>
#include <QScreen>
#include <QSplitter>

// The window's images live in the GUI library, which is static: its
// resources must be registered by name.
static void registerWindowImages() { Q_INIT_RESOURCE(quil); }

namespace quil {

namespace {

constexpr QSize SurfaceSize(584, 480);
constexpr int ScrollBarThickness = 16;
// The splitter sits 4 pixels in from the surface's left, right and bottom
// edges; its handle is the 4-pixel gap between the top pane and the map.
constexpr QRect PanesPlace(4, 0, 576, 476);
constexpr int PaneGap = 4;

struct ViewportPlace {
    QRect frame;
    QRect viewport;
    QSize picture;
};

// Frames are placed in their panes: the tile set in the top pane, the map
// in the splitter itself.
constexpr ViewportPlace TileSetPlace{QRect(0, 0, 392, 212), QRect(8, 18, 240, 169), QSize(128, 128)};
constexpr ViewportPlace TileMapPlace{QRect(0, 216, 576, 260), QRect(8, 18, 544, 216), QSize(240, 160)};

// A viewport: a borderless container holding a picture area at (0, 0) with
// its outline, and the two scroll bars along its right and bottom edges.
struct Viewport {
    QWidget* holder;
    PictureArea* picture;
    OutlineShape* outline;
    ScrollBar* horizontal;
    ScrollBar* vertical;
};

ScrollBar* makeScrollBar(QWidget* parent, const QString& name, Qt::Orientation orientation,
                         const QRect& place)
{
    auto* bar = new ScrollBar(orientation, parent);
    bar->setObjectName(name);
    bar->setGeometry(place);
    bar->setEnabled(false);
    bar->setVisible(false);
    return bar;
}

Viewport makeViewport(QGroupBox* frame, const ViewportPlace& place, const QString& holderName,
                      const QString& pictureName, const QString& outlineName,
                      const QString& horizontalName, const QString& verticalName)
{
    const QRect& view = place.viewport;
    Viewport viewport{};
    viewport.holder = MakeContainer(frame, holderName, view);
    viewport.holder->setAutoFillBackground(true);
    viewport.holder->setBackgroundRole(QPalette::Mid);

    viewport.picture = new PictureArea(viewport.holder);
    viewport.picture->setObjectName(pictureName);
    viewport.picture->setPictureSize(place.picture.width(), place.picture.height());
    viewport.picture->setEnabled(false);

    viewport.outline = new OutlineShape(viewport.picture);
    viewport.outline->setObjectName(outlineName);

    viewport.horizontal = makeScrollBar(
        frame, horizontalName, Qt::Horizontal,
        QRect(view.left(), view.bottom() + 2, view.width(), ScrollBarThickness));
    viewport.vertical = makeScrollBar(
        frame, verticalName, Qt::Vertical,
        QRect(view.right() + 2, view.top(), ScrollBarThickness, view.height()));
    return viewport;
}

void buildTileSetFrame(frmMain& form, QWidget* pane)
{
    form.frmTileSet = MakeFrame(pane, QStringLiteral("frmTileSet"),
                                QStringLiteral("TileSet [X = 00 | Y = 00]"), TileSetPlace.frame);
    const Viewport viewport = makeViewport(form.frmTileSet, TileSetPlace, QStringLiteral("picTSHold"),
                                           QStringLiteral("picTileSet"), QStringLiteral("shpTileSet"),
                                           QStringLiteral("HTSScroll"), QStringLiteral("VTSScroll"));
    form.picTSHold = viewport.holder;
    form.picTileSet = viewport.picture;
    form.shpTileSet = viewport.outline;
    form.HTSScroll = viewport.horizontal;
    form.VTSScroll = viewport.vertical;
}

void buildTileMapFrame(frmMain& form, QSplitter* panes)
{
    form.frmTileMap = MakeFrame(panes, QStringLiteral("frmTileMap"),
                                QStringLiteral("TileMap [X = 00 | Y = 00]"), TileMapPlace.frame);
    const Viewport viewport = makeViewport(form.frmTileMap, TileMapPlace, QStringLiteral("picTMHold"),
                                           QStringLiteral("picTileMap"), QStringLiteral("shpTileMap"),
                                           QStringLiteral("HTMScroll"), QStringLiteral("VTMScroll"));
    form.picTMHold = viewport.holder;
    form.picTileMap = viewport.picture;
    form.shpTileMap = viewport.outline;
    form.HTMScroll = viewport.horizontal;
    form.VTMScroll = viewport.vertical;
    form.frmTileMap->setMinimumHeight(TileMapPlace.frame.height());
    panes->addWidget(form.frmTileMap);
}

// Neither pane can be dragged smaller than it opens: the window's opening
// size is its smallest, so the splitter moves once the window has grown.
void buildPanes(frmMain& form, QWidget* surface)
{
    form.splPanes = new QSplitter(Qt::Vertical, surface);
    form.splPanes->setObjectName(QStringLiteral("splPanes"));
    form.splPanes->setGeometry(PanesPlace);
    form.splPanes->setHandleWidth(PaneGap);
    form.splPanes->setChildrenCollapsible(false);

    form.picTopPane = new QWidget(form.splPanes);
    form.picTopPane->setObjectName(QStringLiteral("picTopPane"));
    form.picTopPane->setGeometry(0, 0, PanesPlace.width(), TileSetPlace.frame.height());
    form.picTopPane->setMinimumHeight(TileSetPlace.frame.height());
    form.splPanes->addWidget(form.picTopPane);
}

// The window's own surface shows the window's cursor; the frames and the
// controls in them keep the usual arrow.
void setCursors(frmMain& form, QWidget* surface)
{
    surface->setCursor(QCursor(QPixmap(QStringLiteral(":/quil/cursor.png")), 0, 0));
    for (QWidget* frame : {static_cast<QWidget*>(form.frmTileSet), static_cast<QWidget*>(form.frmTileMap),
                           static_cast<QWidget*>(form.frmBlockInfo), static_cast<QWidget*>(form.frmSize),
                           static_cast<QWidget*>(form.frmSaveSettings)}) {
        frame->setCursor(Qt::ArrowCursor);
    }
}

// The window opens at the size of its controls, which is also the smallest
// it can be made; it can grow and be maximised.
void setOpeningSize(frmMain& form)
{
    form.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    form.adjustSize();
    form.setMinimumSize(form.sizeHint());
    form.resize(form.sizeHint());
}

void centreOnScreen(frmMain& form)
{
    if (const QScreen* screen = form.screen()) {
        QRect place = form.frameGeometry();
        place.moveCenter(screen->availableGeometry().center());
        form.move(place.topLeft());
    }
}

}  // namespace

void BuildMainLayout(frmMain& form)
{
    auto* surface = new QWidget(&form);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setMinimumSize(SurfaceSize);
    surface->setFont(MainWindowFonts().normal);
    form.setCentralWidget(surface);
    form.setFont(MainWindowFonts().normal);

    buildPanes(form, surface);
    buildTileSetFrame(form, form.picTopPane);
    BuildBlockInfoFrame(form, form.picTopPane);
    BuildSizeFrame(form, form.picTopPane);
    BuildSaveFrame(form, form.picTopPane);
    buildTileMapFrame(form, form.splPanes);

    registerWindowImages();
    setCursors(form, surface);
    form.setWindowIcon(QIcon(QStringLiteral(":/quil/icon.png")));
    new GrowingLayout(form, surface, SurfaceSize);
    setOpeningSize(form);
    centreOnScreen(form);
}

}  // namespace quil
