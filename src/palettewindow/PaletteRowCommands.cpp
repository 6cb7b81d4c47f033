#include "palettewindow/PaletteRowCommands.h"

#include "window/EditorWindow.h"
#include "palette/ConsoleColour.h"
#include "palettewindow/PaletteChange.h"
#include "palettewindow/PaletteGrid.h"
#include "palettewindow/PaletteSaving.h"
#include "palettewindow/PaletteStepNames.h"
#include "platform/Dialogs.h"
#include "window/PaletteColours.h"

#include <QComboBox>
#include <QMenu>

#include <span>

namespace quil {

namespace {

QString BankName(const EditorWindow& form, int bank)
{
    return form.cmbPal->itemText(bank);
}

void ClearBank(EditorWindow& form, int bank)
{
    PaletteBanks banks = form.Palette->banks();
    banks.clear(bank);
    ChangePalette(form, kClearPaletteStep, banks, PaletteStep::Edit);
}

void SaveBank(EditorWindow& form, int bank)
{
    const ConsolePalette& palette = form.Palette->palette();
    SavePaletteColours(form, QStringLiteral("Save %1 As...").arg(BankName(form, bank)),
                       std::span(palette.colours).subspan(static_cast<std::size_t>(bank) * kBankColours, kBankColours));
}

}  // namespace

void picPalette_Click(EditorWindow& form, int slot)
{
    if (form.cmbPal->isEnabled()) form.cmbPal->setCurrentIndex(slot / kBankColours);
}

void picPalette_DblClick(EditorWindow& form, int slot)
{
    const QString title = QStringLiteral("Edit Colour %1 of %2").arg(slot % kBankColours).arg(BankName(form, slot / kBankColours));
    const std::optional<QColor> chosen =
        dialogs().colourDialog({form.picPalette, title, QColor::fromRgb(form.Palette->palette()[slot])});
    if (!chosen) return;
    PaletteBanks banks = form.Palette->banks();
    banks.setColour(slot,
                    ConsoleColour(static_cast<std::uint8_t>(chosen->red()), static_cast<std::uint8_t>(chosen->green()),
                                  static_cast<std::uint8_t>(chosen->blue())),
                    form.Palette->tileSetColours());
    ChangePalette(form, kEditColourStep, banks, PaletteStep::Edit);
}

void ShowRowMenu(EditorWindow& form, int bank, const QPoint& globalPosition)
{
    auto* menu = new QMenu(form.picPalette);
    menu->setObjectName(QStringLiteral("mnuPaletteRow"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QString name = BankName(form, bank);
    menu->addAction(QStringLiteral("Load Palette into %1...").arg(name), form.mainWindow(), [&form, bank] { form.AskForPalette(bank); });
    menu->addAction(QStringLiteral("Save %1 As...").arg(name), form.mainWindow(), [&form, bank] { SaveBank(form, bank); });
    menu->addAction(QStringLiteral("Clear %1").arg(name), form.mainWindow(), [&form, bank] { ClearBank(form, bank); });
    menu->popup(globalPosition);
}

}  // namespace quil
