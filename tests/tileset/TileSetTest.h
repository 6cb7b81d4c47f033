#pragma once

#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include <QImage>

namespace quil {

// A window test with tile set files at hand.
class TileSetTest : public FormTest {
protected:
    void open(const QString& path) { OpenTileSet(*form, dialogs, path); }

    // The block of an image as its own 8 x 8 (or larger) image, for comparing.
    static QImage block(const QImage& image, int x, int y, int size = 8)
    {
        return image.copy(x, y, size, size).convertToFormat(QImage::Format_RGB32);
    }
    // What Qt itself reads from the file, as the oracle of a loaded picture.
    static QImage fileImage(const QString& path)
    {
        return QImage(path).convertToFormat(QImage::Format_RGB32);
    }

    TileSetFixtures files;
};

}  // namespace quil
