/*
 * Puts a check in front of Qt's own save dialog, so that a rejected name is answered with a
 * message box instead of closing the dialog. The dialog runs the same check twice: while the name
 * is typed, to keep Save clickable, and on accept, to decide whether to close. Both look at the
 * first selected file only.
 */
#include "platform/SaveFileDialog.h"

#include "files/SaveName.h"
#include "platform/Dialogs.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace quil {

namespace {

// An over-long name would fill the box; its two ends are enough to know it.
constexpr qsizetype ShownNameEnds = 24;

QString Shortened(const QString& name)
{
    // The limit is the length of a shortened name, 24 + 1 + 24 = 49: a name of 49 characters stays
    // whole, one of 50 becomes 49.
    if (name.size() <= 2 * ShownNameEnds + 1) {
        return name;
    }
    return name.left(ShownNameEnds) + QChar(u'\u2026') + name.right(ShownNameEnds);
}

QString RefusalText(SaveNameProblem problem, const QFileInfo& chosen)
{
    switch (problem) {
    case SaveNameProblem::MissingFolder:
        return QStringLiteral("%1\nFolder not found.\nPlease verify the correct folder name was given.")
            .arg(chosen.path());
    case SaveNameProblem::NameTooLong:
        break;
    }
    return QStringLiteral("%1\nThe file name is too long.\nPlease give a shorter file name.")
        .arg(Shortened(chosen.fileName()));
}

std::optional<SaveNameProblem> ProblemWith(const QString& path)
{
    // The check gets the name in the file system's encoding, where one character may take several
    // bytes.
    return CheckSaveName(QFile::encodeName(path).toStdString());
}

}  // namespace

SaveFileDialog::SaveFileDialog(QWidget* owner, const QString& title, const QString& directory)
    : QFileDialog(owner, title, directory)
{
    // The child widgets looked up by object name belong to Qt's own dialog; a native one has none
    // of them.
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    if (auto* name = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) {
        // Connected after Qt's own handler, so this runs once Qt has judged the name.
        connect(name, &QLineEdit::textChanged, this, &SaveFileDialog::keepSaveButtonEnabled);
    }
}

void SaveFileDialog::keepSaveButtonEnabled()
{
    const QStringList files = selectedFiles();
    auto* buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    // An empty optional also differs from NameTooLong, so for a good name or a missing folder the
    // button stays as Qt left it.
    if (files.isEmpty() || buttons == nullptr || ProblemWith(files.front()) != SaveNameProblem::NameTooLong) {
        return;
    }
    if (QPushButton* save = buttons->button(QDialogButtonBox::Save)) {
        save->setEnabled(true);
    }
}

void SaveFileDialog::accept()
{
    const QStringList files = selectedFiles();
    // A folder typed as the name is one Qt opens instead.
    if (!files.isEmpty() && !QFileInfo(files.front()).isDir()) {
        if (const std::optional<SaveNameProblem> problem = ProblemWith(files.front())) {
            MsgBox(this, RefusalText(*problem, QFileInfo(files.front())), MsgIcon::Exclamation, MsgButtons::OK,
                   windowTitle());
            // Skipping the base accept() is what keeps the dialog open.
            return;
        }
    }
    QFileDialog::accept();
}

}  // namespace quil
