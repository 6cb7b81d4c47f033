/*
 * Carries out dialog requests with Qt's own message box, file dialog and colour dialog. Small
 * helpers translate icons, buttons, filters and answers between the request types and Qt's, so
 * callers see no Qt button codes. Each call blocks until its dialog closes, then reduces the
 * outcome to an answer code, a path with its filter number, or an optional colour.
 */
#include "platform/QtDialogs.h"

#include "platform/SaveFileDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

#include <memory>

namespace quil {

namespace {

QMessageBox::Icon toQtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Stop:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons toQtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MsgButtons::OK:
        break;
    }
    return QMessageBox::Ok;
}

// Depends on the button set as well as the result, because a box closed without a known button
// still has to yield an answer that its caller offered.
int toAnswer(int qtButton, MsgButtons buttons)
{
    switch (qtButton) {
    case QMessageBox::Yes:
        return AnswerYes;
    case QMessageBox::No:
        return AnswerNo;
    case QMessageBox::Cancel:
        return AnswerCancel;
    case QMessageBox::Ok:
        return AnswerOK;
    default:
        // Closed without a button: the box's way out.
        return buttons == MsgButtons::OK ? AnswerOK
               : buttons == MsgButtons::YesNo ? AnswerNo
                                              : AnswerCancel;
    }
}

// Qt reads the patterns from the last parenthesised part of a name filter;
// the description is shown alone (HideNameFilterDetails).
QString toNameFilter(const FileFilter& filter)
{
    // For example, "RAW Tilemap File (*.raw)" with pattern "*.raw" becomes "RAW Tilemap File
    // (*.raw) (*.raw)", and Qt takes the patterns from the last pair of parentheses.
    return filter.description + QStringLiteral(" (") + filter.patterns.join(QLatin1Char(' ')) +
           QLatin1Char(')');
}

// The 1-based entry of the filter the dialog names (0: none): Qt gives
// either the whole name filter or, as shown, the description alone.
int filterNumber(const FileDialogRequest& request, const QStringList& nameFilters, const QString& chosen)
{
    // nameFilters was filled in the order of request.filters, so one index serves both. If two
    // entries share a description, the first one wins.
    for (qsizetype i = 0; i < nameFilters.size(); ++i) {
        if (chosen == nameFilters[i] || chosen == request.filters[static_cast<std::size_t>(i)].description) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// A SaveFileDialog can be held and deleted through the QFileDialog pointer because QObject's
// destructor is virtual.
std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request)
{
    if (request.kind == FileDialogRequest::Kind::Save) {
        return std::make_unique<SaveFileDialog>(request.owner, request.title, request.initialDirectory);
    }
    return std::make_unique<QFileDialog>(request.owner, request.title, request.initialDirectory);
}

}  // namespace

int QtDialogs::messageBox(QWidget* owner, const MessageRequest& request)
{
    QMessageBox box(toQtIcon(request.icon), request.title, request.text,
                    toQtButtons(request.buttons), owner);
    // Without this Qt guesses the format, and a text that looks like markup would be rendered
    // instead of shown literally.
    box.setTextFormat(Qt::PlainText);
    return toAnswer(box.exec(), request.buttons);
}

FileDialogResult QtDialogs::fileDialog(const FileDialogRequest& request)
{
    const std::unique_ptr<QFileDialog> made = MakeFileDialog(request);
    QFileDialog& dialog = *made;
    // The platform's native dialog would bypass Qt's widget dialog, and with it the behaviour of a
    // QFileDialog subclass.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);

    QStringList nameFilters;
    for (const FileFilter& filter : request.filters) {
        nameFilters << toNameFilter(filter);
    }
    dialog.setNameFilters(nameFilters);
    const int selected = request.selectedFilter;
    // selectedFilter counts from 1, so entry 1 is index 0. A number outside the list leaves the
    // dialog's own initial choice.
    if (selected >= 1 && selected <= nameFilters.size()) {
        dialog.selectNameFilter(nameFilters.at(selected - 1));
    }

    if (request.kind == FileDialogRequest::Kind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The option is the opposite of the request's flag: a missing OverwritePrompt bit turns
        // the confirmation off.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.options & OverwritePrompt));
        dialog.setDefaultSuffix(request.defaultSuffix);
        // Keeps the suffix in step with the filter: choosing "*.raw" sets "raw", and choosing
        // "*.*" clears it. The captured references stay valid because the dialog runs and is
        // destroyed within this function.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, &nameFilters, &request](const QString& chosen) {
                             // Number 0 means that no entry matched, and the suffix then stays as
                             // it was.
                             if (const int number = filterNumber(request, nameFilters, chosen)) {
                                 dialog.setDefaultSuffix(
                                     DefaultSuffix(request.filters[static_cast<std::size_t>(number - 1)]));
                             }
                         });
        if (!request.fileName.isEmpty()) {
            dialog.selectFile(request.fileName);
        }
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // With AnyFile the user can also accept a typed name that does not exist.
        dialog.setFileMode((request.options & FileMustExist) ? QFileDialog::ExistingFile
                                                            : QFileDialog::AnyFile);
    }

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        // An empty result has an empty path and filter number 0, which callers read as cancelled.
        return {};
    }
    return {dialog.selectedFiles().front(), filterNumber(request, nameFilters, dialog.selectedNameFilter())};
}

std::optional<QColor> QtDialogs::colourDialog(const ColourDialogRequest& request)
{
    const QColor chosen = QColorDialog::getColor(request.initial, request.owner, request.title);
    // QColorDialog reports a cancel as an invalid colour.
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
}

}  // namespace quil
