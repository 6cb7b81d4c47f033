/*
 * Lets tests import a picture without a user: an installed runner receives the dialog, changes its
 * widgets, clicks a button and hands back the result. importPicture queues the file answers and
 * triggers the menu command, which then meets that runner. The runner captures the fixture, so
 * TearDown removes it.
 */
#include "ConvertTest.h"

#include "convertgui/DialogRunner.h"
#include "convertgui/frmImport.h"
#include "palette/ConsoleColour.h"
#include "platform/PictureArea.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

namespace quil {

void ConvertTest::SetUp()
{
    FormTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    // An empty change leaves the dialog's settings as they open.
    onImportDialog({});
}

void ConvertTest::TearDown()
{
    installDialogRunner({});
    FormTest::TearDown();
}

QString ConvertTest::writePicture(const QImage& picture, const QString& name)
{
    const QString file = path(name);
    EXPECT_TRUE(picture.save(file, name.endsWith(QLatin1String(".bmp")) ? "BMP" : "PNG"));
    return file;
}

void ConvertTest::onImportDialog(std::function<void(frmImport&)> change)
{
    installDialogRunner([this, change](QDialog& dialog) {
        // Any other dialog makes this cast throw, which fails the test.
        auto& import = dynamic_cast<frmImport&>(dialog);
        EXPECT_EQ(import.objectName(), QStringLiteral("frmImport"));
        if (change) change(import);
        // Read after the change and before the click, so it shows the counts for the chosen
        // settings.
        importCounts = import.lblCounts->text();
        QPushButton* ok = import.cmdButtons->button(QDialogButtonBox::Ok);
        if (ok->isEnabled())
            ok->click();
        else
            import.cmdButtons->button(QDialogButtonBox::Cancel)->click();
        return dialog.result();
    });
}

void ConvertTest::importPicture(const QString& picturePath, const QString& base)
{
    // Answers are used in order: the picture to open, then the file to save.
    dialogs.queueFile(picturePath);
    dialogs.queueFile(path(base + QStringLiteral(".png")));
    form->mnuImportImage->trigger();
}

QImage ConvertTest::shownMap() const
{
    return form->picTileMap->image().convertToFormat(QImage::Format_RGB32);
}

QImage InConsoleColours(const QImage& picture)
{
    // One 32-bit format lets each row be read as QRgb values.
    QImage result = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            row[x] = ConsoleColour(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
    }
    return result;
}

}  // namespace quil
