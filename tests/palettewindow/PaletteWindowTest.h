#pragma once

#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "files/RegularFile.h"
#include "palette/PaletteFile.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

namespace quil {

// A window test with an indexed tile set of 4 x 2 tiles over 256 colours
// and palette files at hand.
class PaletteWindowTest : public FormTest {
protected:
    void openTileSet();

    // A JASC-PAL file of `count` colours, each of the seed's own.
    QString jascFile(const QString& name, int count, int seed);
    static QRgb FileColour(int seed, int i);
    // The colour as the console shows it.
    static std::uint32_t Console(QRgb colour);

    // Opens the file through File > Open Palette with cmbPal at `bank`.
    void openPalette(const QString& path, int bank);

    // What the readers make of a file.
    static PaletteRead ReadBack(const QString& path);

    TileSetFixtures files;
};

}  // namespace quil
