#pragma once

#include <QObject>
#include <QRect>

#include <optional>
#include <vector>

class QWidget;

namespace quil {

class frmMain;

// Lets the main window grow beyond the size it opens at. The map frame takes
// the extra width; the tile set viewport widens too when that shows its
// picture whole, moving the frames beside it. The splitter above the map
// shares the extra height: until the user drags it, the tile set viewport
// takes as much as its picture still needs, up to half, and the map the
// rest; once dragged, the top pane keeps the height the user gave it (as
// far as the window allows), remembered for the next start. It follows
// every resize of the window's surface and of the tile set picture, and
// fits the scroll bars of a viewport whose size changed.
class GrowingLayout : public QObject {
    Q_OBJECT
public:
    // Takes the controls' places as they are now as the opening layout.
    GrowingLayout(frmMain& form, QWidget* surface, QSize openingSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Which part of the growth moves or widens an edge of a control.
    enum class Growth { None, TileSetWidth, TileSetHeight, MapWidth, MapHeight };
    struct Rule {
        QWidget* control;
        QRect opening;
        Growth left;
        Growth top;
        Growth width;
        Growth height;
    };

    void arrange();
    int topPaneGrowth(int extraHeight) const;
    void splitterDragged();

    frmMain& form_;
    QWidget* surface_;
    QSize opening_;
    QSize openingTileSetViewport_;
    int openingTopPaneHeight_;
    QSize openingMapFrame_;
    QSize panesMargins_;  // what the surface has beyond the splitter
    std::optional<int> chosenTopPaneHeight_;
    std::vector<Rule> rules_;
};

}  // namespace quil
