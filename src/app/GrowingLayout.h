#pragma once

#include <QObject>
#include <QRect>

#include <vector>

class QWidget;

namespace quil {

class frmMain;

// Lets the main window grow beyond the size it opens at: the map frame and
// its viewport take the extra width, and the extra height is shared between
// the tile set viewport (as much as its picture still needs, up to half) and
// the map. It follows every resize of the window's surface and of the tile
// set picture, and fits the scroll bars of a viewport whose size changed.
class GrowingLayout : public QObject {
    Q_OBJECT
public:
    // Takes the controls' places as they are now as the opening layout.
    GrowingLayout(frmMain& form, QWidget* surface, QSize openingSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Which part of the growth moves or widens an edge of a control.
    enum class Growth { None, Width, TileSetHeight, MapHeight };
    struct Rule {
        QWidget* control;
        QRect opening;
        Growth left;
        Growth top;
        Growth width;
        Growth height;
    };

    void arrange();

    frmMain& form_;
    QWidget* surface_;
    QSize opening_;
    int openingTileSetViewportHeight_;
    std::vector<Rule> rules_;
};

}  // namespace quil
