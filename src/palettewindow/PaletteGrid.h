#pragma once

#include "palette/ConsolePalette.h"

#include <QStringList>
#include <QWidget>

namespace quil {

// The swatch grid of the palette window: 16 rows of 16 swatches, one row
// per bank, each row led by its label. It only shows and reports; what a
// click does is the window's business.
class PaletteGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSwatchPixels = 16;

    explicit PaletteGrid(QWidget* parent = nullptr);

    // The 256 colours and the 16 row labels.
    void showBanks(const ConsolePalette& colours, const QStringList& labels);
    const ConsolePalette& colours() const { return colours_; }
    const QStringList& labels() const { return labels_; }

    // Where a slot's swatch lies, and which slot lies at a point (-1: none).
    QRect swatchRect(int slot) const;
    int slotAt(const QPoint& point) const;

    QSize sizeHint() const override;

signals:
    void swatchClicked(int slot);
    void swatchDoubleClicked(int slot);
    void rowMenuRequested(int bank, const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int labelWidth() const;

    ConsolePalette colours_;
    QStringList labels_;
};

}  // namespace quil
