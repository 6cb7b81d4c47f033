#pragma once

#include <QObject>

class QLabel;

namespace quil {

class frmMain;

// The status bar staMain: the cell under the pointer ("X 12, Y 7"), its
// entry, the selection's size, the zoom ("200%") and the tool's hint. Notes
// ("TileMap was saved successfully!") show in it for a few seconds.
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
    QLabel* hint_;
    QLabel* cell_;
    QLabel* entry_;
    QLabel* selection_;
    QLabel* zoom_;
};

}  // namespace quil
