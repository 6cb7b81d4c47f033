#pragma once

#include "palette/ConsolePalette.h"

#include <QWidget>

namespace quil {

// picTileColours: the colours to paint with, 16 x 16 pixels each: a bank's
// 16 in a row (index i from x = 16i), or all 256 as 16 rows of 16 (index i
// at (16 (i mod 16), 16 (i div 16))). A click chooses an index.
class TileColourGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSwatch = 16;

    explicit TileColourGrid(QWidget* parent = nullptr);

    // `count` colours (16 or 256) from `first` in the table.
    void setColours(const ConsolePalette& table, int first, int count);
    void setChosen(int index);

signals:
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    ConsolePalette table_;
    int first_ = 0;
    int count_ = kBankColours;
    int chosen_ = 0;
};

}  // namespace quil
