/*
 * Carries out what the swatch grid reports: selecting a bank, editing a colour, and loading,
 * saving or clearing a row. A slot number splits into its bank (slot / kBankColours) and its place
 * there (slot % kBankColours). Changes are made to a copy of the banks and handed to
 * ChangePalette, which compares them with the banks in force and makes the undo step.
 */
#include "palettewindow/PaletteRowCommands.h"

#include "palettewindow/PaletteWindowHost.h"
#include "palette/ConsoleColour.h"
#include "palettewindow/PaletteChange.h"
#include "palettewindow/PaletteGrid.h"
#include "palettewindow/PaletteSaving.h"
#include "palettewindow/PaletteStepNames.h"
#include "platform/Dialogs.h"
#include "window/PaletteColours.h"

#include <QComboBox>
#include <QMainWindow>
#include <QMenu>

#include <span>

namespace quil {

namespace {

QString BankName(PaletteWindowHost& host, int bank)
{
    return host.bankList()->itemText(bank);
}

void ClearBank(PaletteWindowHost& host, int bank)
{
    PaletteBanks banks = host.palette().banks();
    banks.clear(bank);
    ChangePalette(host, kClearPaletteStep, banks, PaletteStep::Edit);
}

void SaveBank(PaletteWindowHost& host, int bank)
{
    const ConsolePalette& palette = host.palette().palette();
    // Bank 2, for example, takes the 16 colours from slot 32 to slot 47.
    SavePaletteColours(host, QStringLiteral("Save %1 As...").arg(BankName(host, bank)),
                       std::span(palette.colours).subspan(static_cast<std::size_t>(bank) * kBankColours, kBankColours));
}

}  // namespace

void picPalette_Click(PaletteWindowHost& host, int slot)
{
    if (host.bankList()->isEnabled()) host.bankList()->setCurrentIndex(slot / kBankColours);
}

void picPalette_DblClick(PaletteWindowHost& host, int slot)
{
    // Slot 37 is named as colour 5 of bank 2.
    const QString title = QStringLiteral("Edit Colour %1 of %2").arg(slot % kBankColours).arg(BankName(host, slot / kBankColours));
    const std::optional<QColor> chosen =
        dialogs().colourDialog({host.grid(), title, QColor::fromRgb(host.palette().palette()[slot])});
    if (!chosen) return;
    PaletteBanks banks = host.palette().banks();
    banks.setColour(slot,
                    ConsoleColour(static_cast<std::uint8_t>(chosen->red()), static_cast<std::uint8_t>(chosen->green()),
                                  static_cast<std::uint8_t>(chosen->blue())),
                    host.palette().tileSetColours());
    ChangePalette(host, kEditColourStep, banks, PaletteStep::Edit);
}

void ShowRowMenu(PaletteWindowHost& host, int bank, const QPoint& globalPosition)
{
    auto* menu = new QMenu(host.grid());
    menu->setObjectName(QStringLiteral("mnuPaletteRow"));
    // popup returns at once, so the menu has to outlive this function; it deletes itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString name = BankName(host, bank);
    // The bank is captured by value because the action runs after this function has returned. The
    // host is captured by reference and must still exist then.
    menu->addAction(QStringLiteral("Load Palette into %1...").arg(name), host.mainWindow(), [&host, bank] { host.askForPalette(bank); });
    menu->addAction(QStringLiteral("Save %1 As...").arg(name), host.mainWindow(), [&host, bank] { SaveBank(host, bank); });
    menu->addAction(QStringLiteral("Clear %1").arg(name), host.mainWindow(), [&host, bank] { ClearBank(host, bank); });
    menu->popup(globalPosition);
}

}  // namespace quil
