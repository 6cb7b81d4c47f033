#pragma once

#include <QWidget>

namespace quil {

// The red 10 x 10 rectangle outline drawn over a picture area (as its child
// widget), never into its back-buffer, and transparent to the mouse. It
// frames the 8 x 8 block one pixel inside it; place(left, top) puts its top
// left corner at that picture pixel, and it starts at (-1, -1), framing the
// top-left tile. At a zoom it frames the enlarged block, still one screen
// pixel outside it.
class OutlineShape : public QWidget {
    Q_OBJECT
public:
    explicit OutlineShape(QWidget* parent = nullptr);

    void place(int left, int top);
    // The corner last placed, in picture pixels.
    QPoint placed() const;
    // Set by the picture area it lies on.
    void setZoom(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void fit();

    QPoint place_{-1, -1};
    int zoom_ = 1;
};

}  // namespace quil
