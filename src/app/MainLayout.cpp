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

// The window's images live in the GUI library, which is static: its
// resources must be registered by name.
static void registerWindowImages() { Q_INIT_RESOURCE(quil); }

namespace quil {

namespace {

constexpr QSize SurfaceSize(584, 480);
constexpr int ScrollBarThickness = 16;

struct ViewportPlace {
    QRect frame;
    QRect viewport;
    QSize picture;
};

constexpr ViewportPlace TileSetPlace{QRect(4, 0, 392, 212), QRect(8, 18, 240, 169), QSize(128, 128)};
constexpr ViewportPlace TileMapPlace{QRect(4, 216, 576, 260), QRect(8, 18, 544, 216), QSize(240, 160)};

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

void buildTileSetFrame(frmMain& form, QWidget* surface)
{
    form.frmTileSet = MakeFrame(surface, QStringLiteral("frmTileSet"),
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

void buildTileMapFrame(frmMain& form, QWidget* surface)
{
    form.frmTileMap = MakeFrame(surface, QStringLiteral("frmTileMap"),
                                QStringLiteral("TileMap [X = 00 | Y = 00]"), TileMapPlace.frame);
    const Viewport viewport = makeViewport(form.frmTileMap, TileMapPlace, QStringLiteral("picTMHold"),
                                           QStringLiteral("picTileMap"), QStringLiteral("shpTileMap"),
                                           QStringLiteral("HTMScroll"), QStringLiteral("VTMScroll"));
    form.picTMHold = viewport.holder;
    form.picTileMap = viewport.picture;
    form.shpTileMap = viewport.outline;
    form.HTMScroll = viewport.horizontal;
    form.VTMScroll = viewport.vertical;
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

    buildTileSetFrame(form, surface);
    BuildBlockInfoFrame(form, surface);
    BuildSizeFrame(form, surface);
    BuildSaveFrame(form, surface);
    buildTileMapFrame(form, surface);

    registerWindowImages();
    setCursors(form, surface);
    form.setWindowIcon(QIcon(QStringLiteral(":/quil/icon.png")));
    new GrowingLayout(form, surface, SurfaceSize);
    setOpeningSize(form);
    centreOnScreen(form);
}

}  // namespace quil
