#pragma once

#include "support/FormTest.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <functional>

namespace quil {

class frmImport;

// Window tests of the conversion commands: a temporary folder for their
// files, and frmImport driven through its real widgets.
class ConvertTest : public FormTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString& name) const { return dir.filePath(name); }
    // Writes the picture as a PNG (BMP for a name ending in .bmp).
    QString writePicture(const QImage& picture, const QString& name);

    // The next frmImport gets these changes to its widgets, then its OK
    // button is clicked (or, when OK is disabled, Cancel).
    void onImportDialog(std::function<void(frmImport&)> change);

    // File > Import Image... of the picture into BASE.png, .bin and .pal in
    // the folder, with the dialog left as it opens unless onImportDialog
    // said otherwise.
    void importPicture(const QString& picturePath, const QString& base);

    // The map as the editor shows it, pixel for pixel.
    QImage shownMap() const;

    QTemporaryDir dir;
    // The counts text frmImport showed when it closed.
    QString importCounts;
};

// Every colour as the console shows it (5 bits a channel, widened back).
QImage InConsoleColours(const QImage& picture);

}  // namespace quil
