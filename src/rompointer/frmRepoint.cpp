/*
 * Builds a small fixed-size dialog and handles its two events. Choosing a ROM, by the button or
 * through UseRom, records the path, enables the frame and notes the file's folder. A change of
 * slot only shows the slot's index in a message.
 */
#include "rompointer/frmRepoint.h"

#include "window/AppTitle.h"
#include "window/FileFolders.h"
#include "window/clsCommonDialog.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quil {

namespace {

constexpr const char* MapSlots[] = {"Main TileMap", "Island 1 - 3 TileMap", "Island 4 - 5 TileMap",
                                    "Island 6 - 7 TileMap"};

// File must exist, its folder must exist, no read-only check box.
constexpr std::int32_t OpenRomFlags = 0x1804;

// Returns the control it was given, so that creating, naming and placing it fit in one expression.
// The place is relative to the control's parent: for those in Frame1, to the frame.
template <typename Control>
Control* named(Control* control, const char* name, const QRect& place)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    return control;
}

}  // namespace

frmRepoint::frmRepoint(QWidget* owner, FileFolders& folders)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      folders_(folders)
{
    setObjectName(QStringLiteral("frmRepoint"));
    setWindowTitle(QStringLiteral("Tundra Repointer"));
    setFixedSize(228, 160);

    cmdOpen = named(new QPushButton(QStringLiteral("Open ROM..."), this), "cmdOpen",
                    QRect(8, 8, 212, 26));
    Frame1 = named(new QGroupBox(QStringLiteral("Information"), this), "Frame1",
                   QRect(8, 40, 212, 112));
    cmbSelect = named(new QComboBox(Frame1), "cmbSelect", QRect(8, 20, 196, 24));
    for (const char* slot : MapSlots) {
        cmbSelect->addItem(QLatin1String(slot));
    }
    // Adding the first item to an empty box makes it current, so the choice is taken back here.
    // This comes before the connect below, so filling the box shows no message.
    cmbSelect->setCurrentIndex(-1);
    cmbSelect->setEnabled(false);
    Label1 = named(new QLabel(QStringLiteral("Offset:"), Frame1), "Label1", QRect(8, 50, 80, 22));
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtOffset = named(new QLineEdit(QStringLiteral("000000"), Frame1), "txtOffset",
                      QRect(96, 50, 108, 22));
    txtOffset->setMaxLength(6);
    cmdSave = named(new QPushButton(QStringLiteral("Save Pointer"), Frame1), "cmdSave",
                    QRect(8, 80, 196, 24));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the offset
    // box would then press one.
    cmdSave->setAutoDefault(false);
    cmdOpen->setAutoDefault(false);
    Frame1->setEnabled(false);

    connect(cmdOpen, &QPushButton::clicked, this, &frmRepoint::cmdOpen_Click);
    connect(cmbSelect, &QComboBox::currentIndexChanged, this, &frmRepoint::cmbSelect_Click);
}

void frmRepoint::cmdOpen_Click()
{
    clsCommonDialog dialog;
    // Stored before the test, so cancelling also drops the path chosen earlier, while the frame
    // stays as it was.
    RomPath = dialog.ShowOpen(this, QStringLiteral("Open a GBA ROM..."),
                              folders_.StartFolder(FileKind::Rom),
                              QStringLiteral("GameBoy Advance ROM (*.gba)|*.gba"), OpenRomFlags);
    if (!RomPath.isEmpty()) {
        UseRom(RomPath);
    }
}

void frmRepoint::UseRom(const QString& path)
{
    // From cmdOpen_Click, path refers to RomPath itself, and the assignment changes nothing.
    RomPath = path;
    Frame1->setEnabled(true);
    folders_.NoteOpened(FileKind::Rom, path);
}

void frmRepoint::cmbSelect_Click()
{
    // Asks about the frame's state within the dialog, whether or not the dialog itself is enabled
    // at the moment.
    if (Frame1->isEnabledTo(this)) {
        // The index counts from 0, so "Island 1 - 3 TileMap" shows 1; no choice shows -1.
        MsgBox(this, QString::number(cmbSelect->currentIndex()), MsgIcon::None, MsgButtons::OK,
               AppShortName);
    }
}

}  // namespace quil
