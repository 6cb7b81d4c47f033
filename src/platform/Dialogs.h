#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace quil {

// The one seam through which every modal message box, file dialog and
// colour dialog goes. The real implementation uses QMessageBox, QFileDialog
// and QColorDialog; tests install a scripted one that records each call and
// returns scripted answers.

enum class MsgIcon { None, Information, Exclamation, Stop, Question };
enum class MsgButtons { OK, YesNo, YesNoCancel };
// Answer codes of a message box.
enum MsgAnswer : int { AnswerOK = 1, AnswerCancel = 2, AnswerYes = 6, AnswerNo = 7 };

struct MessageRequest {
    QString text;  // lines separated by "\n"
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    QString title;
};

struct FileFilter {
    QString description;   // as shown, e.g. "RAW Tilemap File (*.raw)"
    QStringList patterns;  // e.g. {"*.raw"}
};

enum FileDialogOption : unsigned {
    FileMustExist = 1u << 0,
    PathMustExist = 1u << 1,
    HideReadOnly = 1u << 2,
    OverwritePrompt = 1u << 3,
};

struct FileDialogRequest {
    enum class Kind { Open, Save } kind = Kind::Open;
    QWidget* owner = nullptr;
    QString title;
    QString initialDirectory;
    QString fileName;               // proposed name (save dialog)
    std::vector<FileFilter> filters;
    int selectedFilter = 1;         // 1-based entry of filters selected at start
    unsigned options = 0;           // FileDialogOption bits
    QString defaultSuffix;          // save dialog: added to a name typed without one
};

struct ColourDialogRequest {
    QWidget* owner = nullptr;
    QString title;
    QColor initial;
};

struct FileDialogResult {
    QString path;         // empty: cancelled or failed
    int filterIndex = 0;  // 1-based entry selected when the dialog closed; 0 when cancelled
};

// The extension a save dialog adds for this filter: that of its first
// pattern ("*.raw" gives "raw"), none for a wildcard extension ("*.*").
QString DefaultSuffix(const FileFilter& filter);

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int messageBox(QWidget* owner, const MessageRequest& request) = 0;
    virtual FileDialogResult fileDialog(const FileDialogRequest& request) = 0;
    // The colour chosen; nothing when cancelled.
    virtual std::optional<QColor> colourDialog(const ColourDialogRequest& request) = 0;
};

// The dialogs in use: the real ones unless a test installed others.
Dialogs& dialogs();
// Installs replacement dialogs (not owned); nullptr brings back the real ones.
void installDialogs(Dialogs* replacement);

// Shows a modal message box through the seam and returns its answer code.
int MsgBox(QWidget* owner, const QString& text, MsgIcon icon, MsgButtons buttons,
           const QString& title);

}  // namespace quil
