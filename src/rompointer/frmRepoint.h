#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quil {

class FileFolders;

// The ROM pointer tool "Tundra Repointer": chooses a ROM image and offers
// four map slots, an offset and a "Save Pointer" button. It reads and writes
// no ROM: choosing one only enables the Information frame.
class frmRepoint : public QDialog {
    Q_OBJECT
public:
    // The ROM dialog starts in, and notes, the folders of `folders`.
    frmRepoint(QWidget* owner, FileFolders& folders);

    // The path chosen by the last "Open ROM..." dialog; empty when cancelled.
    QString RomPath;

    // What choosing the ROM in the dialog does, for a path chosen another
    // way (recent files).
    void UseRom(const QString& path);

    QPushButton* cmdOpen = nullptr;
    QGroupBox* Frame1 = nullptr;
    QComboBox* cmbSelect = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtOffset = nullptr;
    QPushButton* cmdSave = nullptr;

private:
    void cmdOpen_Click();
    void cmbSelect_Click();
    FileFolders& folders_;
};

}  // namespace quil
