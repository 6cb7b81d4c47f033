#pragma once

#include "png/PictureTarget.h"

#include <QColor>
#include <QImage>
#include <QWidget>

#include <memory>

namespace quil {

// Mouse buttons as a bit sum, and shift keys, as the editor's handlers expect.
enum MouseButtonBits : int { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftBits : int { ShiftKey = 1, CtrlKey = 2, AltKey = 4 };

// A picture box with its own back-buffer, measured in pixels. Every drawing
// goes into the back-buffer (the persistent picture); refresh() shows it.
// The widget and its back-buffer always have the same size.
class PictureArea : public QWidget {
    Q_OBJECT
public:
    explicit PictureArea(QWidget* parent = nullptr);

    QImage& image();
    const QImage& image() const;

    // Resizes widget and back-buffer; pixels that stay inside are kept, new
    // ones take the background colour.
    void setPictureSize(int width, int height);
    // Takes the given picture and its size.
    void setPicture(const QImage& picture);
    // The "empty picture": background colour everywhere.
    void setEmptyPicture();
    bool hasPicture() const;

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor& color);

    // Shows the back-buffer.
    void refresh();

    // The area as a surface for the PNG loader: resize() is setPictureSize(),
    // clear() fills with the background colour (the editor's areas keep no
    // separate persistent picture), commit() refreshes.
    PictureTarget& target();

signals:
    // button: the button pressed (1, 2 or 4); shift: ShiftBits; x, y in pixels.
    void mouseDown(int button, int shift, double x, double y);
    // button: the sum of the buttons held.
    void mouseMove(int button, int shift, double x, double y);
};

}  // namespace quil
