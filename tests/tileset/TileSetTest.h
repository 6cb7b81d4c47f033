#pragma once

#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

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
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        return reader.read().convertToFormat(QImage::Format_RGB32);
    }

    // Same size and pixels; a failure names the first pixel that differs.
    static void ExpectSameImage(const QImage& actual, const QImage& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                ASSERT_EQ(actual.pixel(x, y), expected.pixel(x, y)) << "pixel " << x << "," << y;
            }
        }
    }

    // A fresh window, as at the next start, with nothing recorded from the
    // one before.
    void restartWindow()
    {
        dialogs.clearRecords();
        FormTest::restartWindow();
    }

    TileSetFixtures files;
};

}  // namespace quil
