/*
 * Tests the dialog layer from both sides. With ScriptedDialogs installed, message boxes are
 * recorded and answered from a queue; with QtDialogs, real Qt dialogs open and are operated from
 * inside. A modal dialog blocks its caller, so each such test first sets a zero-delay timer, whose
 * callback runs in the dialog's own event loop, finds the active modal widget, checks it and
 * closes it. The call then returns and its result is compared.
 */
#include "platform/DialogMessageReporter.h"
#include "platform/Dialogs.h"
#include "platform/QtDialogs.h"
#include "support/ScriptedDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace quil {
namespace {

TEST(DialogsTest, MsgBoxAndTheReporterGoThroughTheInstalledDialogs)
{
    ScriptedDialogs scripted;
    installDialogs(&scripted);
    // One answer for two boxes: MsgBox uses it up, so the reporter's box finds the queue empty and
    // is counted as unscripted.
    scripted.queueAnswer(AnswerYes);
    EXPECT_EQ(MsgBox(nullptr, QStringLiteral("a\nb"), MsgIcon::Question, MsgButtons::YesNo,
                     QStringLiteral("T")),
              AnswerYes);
    DialogMessageReporter reporter(nullptr);
    reporter.showMessage("PNG text", "PNG title");
    // Taken out before `scripted` goes out of scope, so that no later message box reaches a
    // destroyed object.
    installDialogs(nullptr);

    ASSERT_EQ(scripted.messages().size(), 2u);
    EXPECT_EQ(scripted.messages()[0].text, QStringLiteral("a\nb"));
    EXPECT_EQ(scripted.messages()[0].icon, MsgIcon::Question);
    const MessageRequest& reported = scripted.messages()[1];
    EXPECT_EQ(reported.text, QStringLiteral("PNG text"));
    EXPECT_EQ(reported.title, QStringLiteral("PNG title"));
    EXPECT_EQ(reported.icon, MsgIcon::None);
    EXPECT_EQ(reported.buttons, MsgButtons::OK);
    EXPECT_EQ(scripted.unscriptedCount(), 1) << "the reporter's box found no scripted answer";
}

TEST(DialogsTest, DefaultSuffixComesFromTheFirstPattern)
{
    EXPECT_EQ(DefaultSuffix({QStringLiteral("RAW"), {QStringLiteral("*.raw")}}), QStringLiteral("raw"));
    // With several patterns only the first counts: "*.tmap" before "*.raw" gives "tmap".
    EXPECT_EQ(DefaultSuffix({QStringLiteral("Maps"), {QStringLiteral("*.tmap"), QStringLiteral("*.raw")}}),
              QStringLiteral("tmap"));
    // A wildcard suffix, a bare "*" and an empty pattern list all give an empty suffix, so no name
    // ends up with ".*" added.
    EXPECT_EQ(DefaultSuffix({QStringLiteral("All"), {QStringLiteral("*.*")}}), QString());
    EXPECT_EQ(DefaultSuffix({QStringLiteral("Any"), {QStringLiteral("*")}}), QString());
    EXPECT_EQ(DefaultSuffix({QStringLiteral("None"), {}}), QString());
}

// Pairs the icon and buttons asked for with the Qt ones the box must show, and the button clicked
// with the answer code it must yield.
struct BoxCase {
    MsgIcon icon;
    MsgButtons buttons;
    QMessageBox::Icon qtIcon;
    QMessageBox::StandardButtons qtButtons;
    QMessageBox::StandardButton clicked;
    int answer;
};

// The real message box, answered by clicking one of its buttons.
TEST(QtDialogsTest, MessageBoxShowsIconButtonsAndTextAndAnswersTheCode)
{
    const BoxCase cases[] = {
        {MsgIcon::None, MsgButtons::OK, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, AnswerOK},
        {MsgIcon::Information, MsgButtons::OK, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok,
         AnswerOK},
        {MsgIcon::Exclamation, MsgButtons::YesNo, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes, AnswerYes},
        {MsgIcon::Stop, MsgButtons::YesNo, QMessageBox::Critical, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::No, AnswerNo},
        {MsgIcon::Question, MsgButtons::YesNoCancel, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, AnswerCancel},
    };
    QtDialogs real;
    for (const BoxCase& c : cases) {
        // Set by the callback, to prove that it really found the box; the checks inside it would
        // otherwise be missed without notice.
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->icon(), c.qtIcon);
            EXPECT_EQ(box->standardButtons(), c.qtButtons);
            EXPECT_EQ(box->text(), QStringLiteral("line 1\n<b>line 2</b>"));
            // As plain text the <b> tags appear as typed; rich text would swallow them and the
            // line break.
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Title"));
            // The click comes last because it closes the box and lets messageBox() return.
            box->button(c.clicked)->click();
        });
        const int answer = real.messageBox(
            nullptr, {QStringLiteral("line 1\n<b>line 2</b>"), c.icon, c.buttons, QStringLiteral("Title")});
        EXPECT_TRUE(seen);
        EXPECT_EQ(answer, c.answer);
    }
}

TEST(QtDialogsTest, SaveDialogOffersTheFiltersAndFollowsTheChosenFilterSuffix)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("Save it");
    request.initialDirectory = folder.path();
    request.filters = {{QStringLiteral("RAW Tilemap File (*.raw)"), {QStringLiteral("*.raw")}},
                       {QStringLiteral("TileMap File (*.tmap)"), {QStringLiteral("*.tmap")}},
                       {QStringLiteral("All Files (*.*)"), {QStringLiteral("*.*")}}};
    // Filters count from 1, so the dialog starts on RAW, and the result below is 2 for TileMap.
    request.selectedFilter = 1;
    request.defaultSuffix = QStringLiteral("raw");
    request.options = PathMustExist | OverwritePrompt;

    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save it"));
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        // OverwritePrompt in the request has to leave Qt's own overwrite question switched on.
        EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        ASSERT_EQ(dialog->nameFilters().size(), 3);
        // The patterns are added in brackets after the label, which already shows them, hence the
        // repetition.
        EXPECT_EQ(dialog->nameFilters()[1], QStringLiteral("TileMap File (*.tmap) (*.tmap)"));
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("raw"));
        dialog->selectNameFilter(dialog->nameFilters()[1]);
        // Selecting a filter from code doesn't send the signal a user's choice would, so it is
        // sent by hand to make the default suffix follow.
        emit dialog->filterSelected(dialog->nameFilters()[1]);
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("tmap"));
        dialog->selectFile(folder.filePath(QStringLiteral("map")));
        // QFileDialog makes accept() protected, while QDialog has it public; the call through the
        // base still runs the file dialog's version.
        static_cast<QDialog*>(dialog)->accept();
    });
    const FileDialogResult result = QtDialogs().fileDialog(request);
    EXPECT_EQ(result.path, folder.filePath(QStringLiteral("map.tmap")));
    EXPECT_EQ(result.filterIndex, 2);
}

// The real save dialog, given names in its name box and its Save button
// pressed; refusals go through the seam, so the scripted dialogs record them.
TEST(QtDialogsTest, SaveDialogRefusesNamesNoFileCanHaveAndStaysOpen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Longer than the 255 characters or bytes that common file systems allow for one name.
    const QString longName = QString(300, QLatin1Char('n'));
    struct Refused {
        QString typed;
        QString message;
    };
    // The first name is relative to the initial folder and the second absolute; both messages give
    // the full path of the missing folder. The long name gets ".raw" added and is then shortened
    // to its first 24 characters, an ellipsis and its last 24, which are 20 n's and the suffix.
    const Refused refused[] = {
        {QStringLiteral("missing/map.raw"),
         folder.filePath(QStringLiteral("missing")) +
             QStringLiteral("\nFolder not found.\nPlease verify the correct folder name was given.")},
        {folder.filePath(QStringLiteral("a/b/map.raw")),
         folder.filePath(QStringLiteral("a/b")) +
             QStringLiteral("\nFolder not found.\nPlease verify the correct folder name was given.")},
        {longName, QString(24, QLatin1Char('n')) + QChar(u'\u2026') + QString(20, QLatin1Char('n')) +
                       QStringLiteral(".raw\nThe file name is too long.\nPlease give a shorter file name.")},
    };
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Save;
    request.title = QStringLiteral("Save TileMap File As...");
    request.initialDirectory = folder.path();
    request.filters = {{QStringLiteral("RAW Tilemap File (*.raw)"), {QStringLiteral("*.raw")}}};
    request.defaultSuffix = QStringLiteral("raw");
    request.options = PathMustExist | OverwritePrompt;

    ScriptedDialogs scripted;
    // Only the refusal messages go to the scripted dialogs; the file dialog under test is the real
    // one, called directly on QtDialogs.
    installDialogs(&scripted);
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // "fileNameEdit" is the object name Qt gives the name box in its own widget dialog, so the
        // lookup needs that dialog rather than the platform's native one.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(name, nullptr);
        ASSERT_NE(buttons, nullptr);
        QPushButton* save = buttons->button(QDialogButtonBox::Save);
        ASSERT_NE(save, nullptr);
        for (const Refused& c : refused) {
            SCOPED_TRACE(c.typed.left(40).toStdString());
            // Cleared for each name, so that exactly one message must come from each press of
            // Save.
            scripted.clearRecords();
            name->setText(c.typed);
            EXPECT_TRUE(save->isEnabled());
            QTest::mouseClick(save, Qt::LeftButton);
            ASSERT_EQ(scripted.messages().size(), 1u);
            const MessageRequest& message = scripted.messages().front();
            EXPECT_EQ(message.text, c.message);
            EXPECT_EQ(message.icon, MsgIcon::Exclamation);
            EXPECT_EQ(message.buttons, MsgButtons::OK);
            EXPECT_EQ(message.title, QStringLiteral("Save TileMap File As..."));
            // The dialog has to survive each refusal, as the next name is typed into the same one.
            EXPECT_TRUE(dialog->isVisible());
        }
        scripted.clearRecords();
        name->setText(QStringLiteral("map"));
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_TRUE(scripted.messages().empty());
        // If the valid name wasn't accepted, closing the dialog here lets fileDialog() return and
        // the test fail instead of hanging.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
    const FileDialogResult result = QtDialogs().fileDialog(request);
    installDialogs(nullptr);
    EXPECT_EQ(result.path, folder.filePath(QStringLiteral("map.raw")));
}

TEST(QtDialogsTest, CancelledOpenDialogGivesNothing)
{
    FileDialogRequest request;
    request.filters = {{QStringLiteral("GameBoy Advance ROM (*.gba)"), {QStringLiteral("*.gba")}}};
    request.options = FileMustExist | PathMustExist | HideReadOnly;
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        dialog->reject();
    });
    const FileDialogResult result = QtDialogs().fileDialog(request);
    EXPECT_TRUE(result.path.isEmpty());
    // Zero means that no filter was chosen, since real ones count from 1.
    EXPECT_EQ(result.filterIndex, 0);
}

}  // namespace
}  // namespace quil
