#pragma once

#include <QObject>

namespace quil {

class FittingLabel;
class frmMain;

// The status bar staMain: the cell under the pointer ("X 12, Y 7"), its
// entry, the selection's size, the zoom ("200%") and the tool's hint. Notes
// ("TileMap was saved successfully!") show in it for a few seconds. Where
// the window is narrow the parts shorten, the least needed first, never
// cut; each part's full text is its tool tip.
class MapStatus : public QObject {
    Q_OBJECT
public:
    // Makes the status bar and its parts, before the window takes its size.
    explicit MapStatus(frmMain& form);

    // Shows the state of the map, the tools and the zoom as they are now.
    void update();
    void note(const QString& text);

private:
    frmMain& form_;
    FittingLabel* hint_;
    FittingLabel* cell_;
    FittingLabel* entry_;
    FittingLabel* selection_;
    FittingLabel* zoom_;
};

}  // namespace quil
