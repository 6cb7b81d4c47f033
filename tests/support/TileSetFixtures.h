#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace quil {

class ScriptedDialogs;
class frmMain;

// Tile set image files for window tests, written into a temporary folder
// that lives as long as the object.
//
//   TileSetFixtures files;
//   OpenTileSet(*form, dialogs, files.png(256, 256));
//   EXPECT_EQ(form->picTileSet->width(), 256);
class TileSetFixtures {
public:
    TileSetFixtures();

    // A picture in which every pixel of every 8 x 8 tile differs from the
    // others: tile number in red and blue, the place inside the tile in
    // green. No tile looks like another, and no tile like its mirror image.
    static QImage TilePattern(int width, int height);
    // The colour TilePattern gives the pixel (x, y) of a tile.
    static QRgb TilePixel(int tile, int x, int y);

    // TilePattern files, written by Qt (BMP and PNG) or by hand (GIF, which
    // Qt cannot write; its pattern has 256 colours at most, the tile number
    // counting only modulo 4). The name defaults to "<w>x<h>.<kind>".
    QString bmp(int width, int height, const QString& name = {});
    QString png(int width, int height, const QString& name = {});
    QString gif(int width, int height, const QString& name = {});
    // A bitmap stored top-down (negative height field).
    QString topDownBmp(int width, int height, const QString& name = {});

    // Any bytes under the given name.
    QString file(const QString& name, const QByteArray& bytes);
    QString path(const QString& name) const;

    // The bytes of the files above, for tests that damage them.
    static QByteArray BmpBytes(const QImage& image);
    static QByteArray PngBytes(const QImage& image);
    // A GIF of the image, which must have no more than 256 colours.
    static QByteArray GifBytes(const QImage& image);

private:
    QString write(int width, int height, const QString& name, const char* kind,
                  const QByteArray& bytes);

    QTemporaryDir dir_;
};

// Opens the file through "Open Tile&Set" with the dialogs scripted: the open
// dialog picks it, and when a tile set is already loaded under a changed
// map, the offer to save the map is answered No.
void OpenTileSet(frmMain& form, ScriptedDialogs& dialogs, const QString& path);

}  // namespace quil
