#pragma once

#include <QWidget>

namespace quil {

// The red 10 x 10 rectangle outline drawn over a picture area (as its child
// widget), never into its back-buffer, and transparent to the mouse. It starts
// at (-1, -1), framing the top-left tile; move(left, top) places it.
class OutlineShape : public QWidget {
    Q_OBJECT
public:
    explicit OutlineShape(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quil
