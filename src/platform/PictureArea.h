#pragma once

#include "png/PictureTarget.h"

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace quil {

class PictureAreaTarget;

// Mouse buttons as a bit sum, and shift keys, as the editor's handlers expect.
enum MouseButtonBits : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftBits : int { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// A picture box with its own back-buffer, measured in pixels. Every drawing
// goes into the back-buffer (the persistent picture); refresh() shows it.
// The back-buffer is a QImage of Format_RGB32, so a scan line is a row of
// 0xffRRGGBB words. A disabled area gets no mouse events. Mouse tracking is
// on: moves without a button held are reported too.
//
// Zoom only changes the showing: the widget is the back-buffer's size times
// the zoom, each back-buffer pixel is shown as a zoom x zoom block, and mouse
// positions reach the signals divided by the zoom (fractions kept), so
// every handler works in back-buffer pixels. A grid and a screen outline
// may be drawn over the picture; neither is part of the back-buffer.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    explicit PictureArea(QWidget* parent = nullptr);
    ~PictureArea() override;

    QImage& image();
    const QImage& image() const;
    // The back-buffer's size; width() and height() are the size shown.
    int pictureWidth() const;
    int pictureHeight() const;

    int zoom() const;
    // Resizes the widget and scales its position, so that the same picture
    // pixel stays at the container's corner; the outlines on it follow.
    void setZoom(int zoom);

    // A line between blocks of spacing x spacing picture pixels; 0: none.
    void setGridSpacing(int spacing);
    // A rectangle of picture pixels outlined over the picture; empty: none.
    void setScreenOutline(const QRect& area);
    // Drawn over the picture, grid and outline at every repaint, with the
    // painter scaled to picture pixels; never part of the back-buffer.
    void setOverlay(std::function<void(QPainter&)> overlay);

    // Resizes widget and back-buffer (at least 1 x 1); pixels that stay
    // inside are kept, new ones take the background colour.
    void setPictureSize(int width, int height);
    // Takes the given picture and its size.
    void setPicture(const QImage& picture);
    // The "empty picture": background colour everywhere.
    void setEmptyPicture();
    // True once a picture was given (setPicture, keepAsPicture), false after
    // setEmptyPicture.
    bool hasPicture() const;
    // Makes what the back-buffer holds now the area's picture and shows it.
    void keepAsPicture();

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& color);

    // Shows the back-buffer.
    void refresh();
    // Shows only this rectangle of back-buffer pixels again.
    void refreshArea(const QRect& pixels);

    // The area as a surface for the PNG loader: resize() is setPictureSize(),
    // clear() fills with the background colour (the editor's areas keep no
    // separate persistent picture), commit() refreshes.
    PictureTarget& target();

signals:
    // button: the button pressed (1, 2 or 4); shift: ShiftBits; x, y in pixels.
    void mouseDown(int button, int shift, double x, double y);
    // button: the sum of the buttons held.
    void mouseMove(int button, int shift, double x, double y);
    // button: the button released (1, 2 or 4).
    void mouseUp(int button, int shift, double x, double y);
    // The pointer left the area.
    void mouseLeft();
    // The wheel turned with Ctrl held: whole notches (positive away from
    // the user); at: the pointer in widget pixels, not divided by the zoom.
    void zoomWheel(int notches, QPointF at);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void paintPicture(QPainter& painter, const QRect& exposed) const;
    void paintGrid(QPainter& painter, const QRect& exposed) const;
    void makeGridTile();
    void paintScreenOutline(QPainter& painter) const;
    QPointF picturePosition(QPointF widgetPosition) const;

    QImage image_;
    QColor background_;
    bool hasPicture_ = false;
    int zoom_ = 1;
    int gridSpacing_ = 0;
    QBrush gridTile_;
    QRect screenOutline_;
    std::function<void(QPainter&)> overlay_;
    int wheelAngle_ = 0;
    std::unique_ptr<PictureAreaTarget> target_;
};

}  // namespace quil
