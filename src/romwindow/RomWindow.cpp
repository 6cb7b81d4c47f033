/*
 * Shows one ROM image in a dock and passes data between it and the editor. OpenRomFile loads the
 * image, showRom keeps it and lists its blocks, and selecting a block fills the offset field.
 * openItem reads the data at that offset and hands them to the host, for maps and tile sets with a
 * writer that leads back to writeItemBack. That one saves into the file and loads it again if it
 * is still the image shown. rom_, romPath_ and blocks_ describe the same image and are replaced
 * together in showRom.
 */
#include "romwindow/RomWindow.h"

#include "platform/Dialogs.h"
#include "platform/TextBox.h"
#include "rom/BlockScanner.h"
#include "rom/RomFile.h"
#include "rom/RomPointers.h"
#include "rom/RomText.h"
#include "rom/RomWriteBack.h"
#include "romwindow/RomBlockTable.h"
#include "romwindow/RomFileSaving.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

namespace quil {

namespace {

const QString kErrorTitle = QStringLiteral("ERROR");

struct FreeByteChoice {
    const char* caption;
    std::uint8_t byte;
};

// The combo box is filled in this order and its index is used to look up the byte, so captions and
// bytes must stay paired here.
constexpr FreeByteChoice kFreeBytes[] = {{"0xFF", 0xFF}, {"0x00", 0x00}};

// The ROM code takes paths as bytes in the system's file name encoding; SaveRomBytes decodes them
// again with QFile::decodeName.
std::string NativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString Text(const std::string& text)
{
    return QString::fromStdString(text);
}

template <typename Control>
Control* Named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// Both checks of the header, said together; empty when both hold.
QString HeaderProblem(const RomImage& rom)
{
    QStringList problems;
    if (!rom.ComplementHolds())
        problems << QStringLiteral("complement check fails (%1 stored, %2 expected)")
                        .arg(Text(FormatHexByte(rom.StoredComplement())), Text(FormatHexByte(rom.ExpectedComplement())));
    if (!rom.FixedByteHolds())
        problems << QStringLiteral("fixed byte at 0xB2 is %1, not 0x96").arg(Text(FormatHexByte(rom.Bytes()[kRomFixedByteOffset])));
    if (problems.isEmpty()) return {};
    // Each problem is worded to follow "The ROM header's", and a second one to follow "and its".
    return QStringLiteral("The ROM header's %1; the ROM was opened all the same.").arg(problems.join(QStringLiteral(" and its ")));
}

QString InfoText(const RomImage& rom)
{
    const QString check = rom.ComplementHolds()
                              ? QStringLiteral("complement check holds")
                              : QStringLiteral("complement check fails (%1 stored, %2 expected)")
                                    .arg(Text(FormatHexByte(rom.StoredComplement())),
                                         Text(FormatHexByte(rom.ExpectedComplement())));
    // One arg call fills all four places at once, so a "%2" inside the title stays as it is.
    return QStringLiteral("%1 [%2]\n%3 bytes; %4")
        .arg(Text(rom.Title()), Text(rom.GameCode()), Text(GroupThousands(rom.Size())), check);
}

}  // namespace

// Starts without a parent; the dock made in buildControls takes the widget over through setWidget
// and owns it from then on.
RomWindow::RomWindow(QMainWindow& main, QMenu& fileMenu, QAction* before, QMenu& viewMenu, RomItemHost& host)
    : QWidget(nullptr), main_(main), host_(host)
{
    setObjectName(QStringLiteral("RomWindow"));
    buildControls();
    buildMenus(fileMenu, before, viewMenu);
}

void RomWindow::buildControls()
{
    dckRom = Named(new QDockWidget(QStringLiteral("ROM"), &main_), "dckRom");
    // The menu item is the one way to show and hide it, so its mark stays true.
    dckRom->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dckRom->setWidget(this);
    main_.addDockWidget(Qt::RightDockWidgetArea, dckRom);
    // Hidden at first, to agree with the menu item, which starts unchecked.
    dckRom->hide();

    lblRomInfo = Named(new QLabel(QStringLiteral("No ROM image is open."), this), "lblRomInfo");
    lstRomBlocks = Named(MakeRomBlockTable(this), "lstRomBlocks");
    chkRomUnreferenced = Named(new QCheckBox(QStringLiteral("Show unreferenced"), this), "chkRomUnreferenced");
    txtRomOffset = Named(new TextBox(this), "txtRomOffset");
    txtRomOffset->setToolTip(QStringLiteral("Hexadecimal, with or without \"0x\""));
    txtRomLength = Named(new TextBox(this), "txtRomLength");
    txtRomLength->setToolTip(QStringLiteral("Bytes of raw data; empty: the compressed data at the offset"));
    cmdRomOpenMap = Named(new QPushButton(QStringLiteral("Open as TileMap"), this), "cmdRomOpenMap");
    cmdRomOpenTileSet = Named(new QPushButton(QStringLiteral("Open as TileSet"), this), "cmdRomOpenTileSet");
    cmdRomOpenPalette = Named(new QPushButton(QStringLiteral("Open as Palette"), this), "cmdRomOpenPalette");
    cmbRomFreeByte = Named(new QComboBox(this), "cmbRomFreeByte");
    for (const FreeByteChoice& choice : kFreeBytes) cmbRomFreeByte->addItem(QLatin1String(choice.caption));
    txtRomFreeStart = Named(new TextBox(this), "txtRomFreeStart");
    txtRomFreeStart->setToolTip(QStringLiteral("Where free space is sought first (hexadecimal)"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Offset:"), txtRomOffset);
    fields->addRow(QStringLiteral("Length:"), txtRomLength);
    fields->addRow(QStringLiteral("Free byte:"), cmbRomFreeByte);
    fields->addRow(QStringLiteral("Free space from:"), txtRomFreeStart);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdRomOpenMap, cmdRomOpenTileSet, cmdRomOpenPalette}) buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblRomInfo);
    layout->addWidget(lstRomBlocks, 1);
    layout->addWidget(chkRomUnreferenced);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(lstRomBlocks, &QTableWidget::itemSelectionChanged, this, &RomWindow::lstRomBlocks_SelectionChanged);
    connect(chkRomUnreferenced, &QCheckBox::toggled, this, &RomWindow::chkRomUnreferenced_Click);
    connect(cmdRomOpenMap, &QPushButton::clicked, this, [this] { openItem(ItemUse::Map); });
    connect(cmdRomOpenTileSet, &QPushButton::clicked, this, [this] { openItem(ItemUse::TileSet); });
    connect(cmdRomOpenPalette, &QPushButton::clicked, this, [this] { openItem(ItemUse::Palette); });
}

void RomWindow::buildMenus(QMenu& fileMenu, QAction* before, QMenu& viewMenu)
{
    mnuOpenRom = Named(new QAction(QStringLiteral("Open RO&M..."), &fileMenu), "mnuOpenRom");
    // Goes in ahead of the given action; with a null one, insertAction puts it at the end.
    fileMenu.insertAction(before, mnuOpenRom);
    mnuRomWindow = Named(new QAction(QStringLiteral("&ROM Window"), &viewMenu), "mnuRomWindow");
    mnuRomWindow->setCheckable(true);
    viewMenu.addAction(mnuRomWindow);
    connect(mnuOpenRom, &QAction::triggered, this, &RomWindow::mnuOpenRom_Click);
    // Bound to triggered, which only a user's choice sends. The setChecked in OpenRomFile
    // therefore doesn't come here, and that method must show the dock itself.
    connect(mnuRomWindow, &QAction::triggered, this, &RomWindow::mnuRomWindow_Click);
}

void RomWindow::mnuOpenRom_Click()
{
    FileDialogRequest request;
    request.owner = host_.MessageOwner();
    request.title = QStringLiteral("Open a ROM Image...");
    request.filters = {{QStringLiteral("GameBoy Advance ROM (*.gba)"), {QStringLiteral("*.gba")}},
                       {QStringLiteral("All Files (*.*)"), {QStringLiteral("*.*")}}};
    request.options = FileMustExist | PathMustExist | HideReadOnly;
    const FileDialogResult chosen = dialogs().fileDialog(request);
    // An empty path means the dialog was cancelled.
    if (!chosen.path.isEmpty()) OpenRomFile(chosen.path);
}

// Loads the file before anything is changed, so a file that can't be read leaves the image shown
// so far in place. A bad header is only reported in the status bar, where it takes the place of
// the block count.
void RomWindow::OpenRomFile(const QString& path)
{
    RomImageLoad load = ReadRomFile(NativePath(path));
    if (!load.image) {
        refuse(QStringLiteral("\"%1\" can't be opened as a ROM image.\n%2").arg(QFileInfo(path).fileName(), Text(load.error)));
        return;
    }
    // Shown first, so that the dock widens to the table's columns.
    mnuRomWindow->setChecked(true);
    dckRom->show();
    // The absolute path is kept because the file is read and written again later, when the working
    // folder may be another.
    showRom(std::move(*load.image), QFileInfo(path).absoluteFilePath());
    const QString problem = HeaderProblem(*rom_);
    host_.ShowStatus(problem.isEmpty() ? QStringLiteral("%1 opened: %2 blocks found.")
                                             .arg(QFileInfo(path).fileName())
                                             .arg(blocks_.size())
                                       : problem);
}

// The order matters: showBlocks scans rom_, and the free space start is taken from the blocks_ it
// leaves. That start is set anew on every call, also after a write back, and replaces what the
// user typed.
void RomWindow::showRom(RomImage image, const QString& path)
{
    rom_ = std::move(image);
    romPath_ = path;
    lblRomInfo->setText(InfoText(*rom_));
    showBlocks();
    txtRomFreeStart->setText(Text(FormatRomOffset(EndOfBlocks(blocks_))));
}

void RomWindow::showBlocks()
{
    // The check box can be toggled before any image is open.
    if (!rom_) return;
    // Blocks are scanned again rather than filtered, as the check box is an input of the scan. The
    // free space start is left alone here, so toggling the box doesn't move it.
    blocks_ = ScanRomBlocks(rom_->Bytes(), RomPointerIndex(rom_->Bytes()), chkRomUnreferenced->isChecked());
    ShowRomBlocks(*lstRomBlocks, blocks_);
}

void RomWindow::mnuRomWindow_Click()
{
    dckRom->setVisible(mnuRomWindow->isChecked());
}

void RomWindow::lstRomBlocks_SelectionChanged()
{
    const int row = lstRomBlocks->currentRow();
    // Refilling the table also changes the selection, so this can run with nothing selected or
    // with a row left from a longer list; the fields then keep their text.
    if (row < 0 || static_cast<std::size_t>(row) >= blocks_.size() || lstRomBlocks->selectedItems().isEmpty()) return;
    txtRomOffset->setText(Text(FormatRomOffset(blocks_[static_cast<std::size_t>(row)].offset)));
    // A length left from earlier raw data would make the block be read as raw bytes.
    txtRomLength->clear();
}

void RomWindow::chkRomUnreferenced_Click()
{
    showBlocks();
}

// Reads the fields, not the table's selection, so a typed offset works as well as a listed one.
// Each refusal returns before the host is asked, so the editor's data stay as they are.
void RomWindow::openItem(ItemUse use)
{
    if (!rom_) {
        refuse(QStringLiteral("Open a ROM image first (File › Open ROM...)."));
        return;
    }
    // The two fields read digits differently: "20" is 32 as an offset but 20 as a length, which
    // needs "0x20" to mean 32.
    const auto offset = ParseRomOffset(txtRomOffset->text().trimmed().toStdString());
    if (!offset) {
        refuse(QStringLiteral("\"%1\" is no offset: give it in hexadecimal, with or without \"0x\".").arg(txtRomOffset->text()));
        return;
    }
    // Stays without a value when the field is empty, and ReadRomItem then reads compressed data.
    std::optional<std::size_t> length;
    const QString lengthText = txtRomLength->text().trimmed();
    if (!lengthText.isEmpty()) {
        length = ParseByteCount(lengthText.toStdString());
        if (!length) {
            refuse(QStringLiteral("\"%1\" is no length: give the bytes in decimal, or in hexadecimal after \"0x\".").arg(lengthText));
            return;
        }
    }
    const RomItemRead read = ReadRomItem(rom_->Bytes(), NativePath(romPath_), *offset, length);
    if (!read.error.empty()) {
        refuse(Text(read.error));
        return;
    }
    takeItem(use, read);
}

bool RomWindow::takeItem(ItemUse use, const RomItemRead& read)
{
    const QString name = Text(RomItemName(read.origin));
    switch (use) {
    case ItemUse::Map:
        return host_.OpenMapData(read.data, name, writerOf(read.origin));
    case ItemUse::TileSet:
        return host_.OpenTileSetData(read.data, name, writerOf(read.origin));
    // A palette is handed over without a writer, so it can't be saved back into the ROM from here.
    case ItemUse::Palette:
        return host_.OpenPaletteData(read.data, name);
    }
    // Reached only by a value outside the enum; the cases above all return.
    return false;
}

// The writer keeps a pointer to this window, which must therefore outlive it. Every open gets an
// origin of its own, so two items opened from one block don't follow each other's moves.
ItemWriter RomWindow::writerOf(const RomItemOrigin& origin)
{
    // Shared by every copy of the writer: each write moves it on.
    return [this, shared = std::make_shared<RomItemOrigin>(origin)](std::span<const std::uint8_t> data) {
        return writeItemBack(*shared, data);
    };
}

// Runs when the editor saves an item opened from a ROM. It returns the item's name after the
// write, or nothing when the write was refused, which the user has been told by then.
std::optional<QString> RomWindow::writeItemBack(RomItemOrigin& origin, std::span<const std::uint8_t> data)
{
    // The free space settings are read at each save, not when the item was opened, so a change
    // made in between counts.
    const auto freeStart = ParseRomOffset(txtRomFreeStart->text().trimmed().toStdString());
    if (!freeStart) {
        refuse(QStringLiteral("\"%1\" is no offset to seek free space from: give it in hexadecimal. Nothing was written.")
                   .arg(txtRomFreeStart->text()));
        return std::nullopt;
    }
    // With no choice the index is -1, which max turns into the first entry, 0xFF.
    const std::uint8_t freeByte = kFreeBytes[std::max(0, cmbRomFreeByte->currentIndex())].byte;
    const RomWriteBackOutcome outcome = WriteBackIntoRom(origin, data, freeByte, *freeStart, SaveRomBytes);
    if (!outcome.written) {
        refuse(Text(outcome.message));
        return std::nullopt;
    }
    // Another image may have been opened since the item was; the window then keeps showing that
    // one, although the write went to the item's own file.
    if (NativePath(romPath_) == origin.romPath) {
        // Read again so that rom_ and the block list match the file just written. If that fails,
        // the old view stays, but the write still counts as done.
        RomImageLoad again = ReadRomFile(origin.romPath);
        if (again.image) showRom(std::move(*again.image), romPath_);
        // The data may have moved to free space, so the field is set to where they are now.
        txtRomOffset->setText(Text(FormatRomOffset(origin.offset)));
    }
    host_.ShowStatus(Text(outcome.message));
    // Asked for after the write, since WriteBackIntoRom may have changed the origin's offset.
    return Text(RomItemName(origin));
}

// The one way this window reports a failure: a box over the host's window, which the user must
// close before the caller goes on.
void RomWindow::refuse(const QString& text)
{
    MsgBox(host_.MessageOwner(), text, MsgIcon::Stop, MsgButtons::OK, kErrorTitle);
}

}  // namespace quil
