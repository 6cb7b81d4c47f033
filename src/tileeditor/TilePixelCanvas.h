#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>

namespace quil {

// picTileEditor: one 8 x 8 tile at 16 screen pixels per tile pixel; tile
// pixel (x, y) is the square from (16x, 16y). Presses and drags are
// reported as tile pixels.
class TilePixelCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr int kScale = 16;

    explicit TilePixelCanvas(QWidget* parent = nullptr);

    // The tile's 8 x 8 pixels as shown.
    void setTile(const QImage& tile);
    const QImage& tile() const { return tile_; }

signals:
    void pressed(Qt::MouseButton button, QPoint pixel);
    void dragged(QPoint pixel);
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage tile_;
};

}  // namespace quil
