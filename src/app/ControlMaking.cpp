/*
 * Makes the main window's controls in one uniform way. Each Make function creates its widget under
 * the given parent, which owns it, and passes it through place for name, rectangle, font and the
 * disabled state; it then sets only what is special to its kind. The fonts come from one shared
 * set, and the two caption helpers build the texts for controls that exist in numbered rows.
 */
#include "app/ControlMaking.h"

#include "platform/TextBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace quil {

namespace {

QFont fontOf(int pointSize, bool bold)
{
    QFont font(QApplication::font().family(), pointSize);
    font.setBold(bold);
    return font;
}

// A template so that the caller gets its own control type back and can go on setting it without a
// cast.
template <typename Control>
Control* place(Control* control, const QString& name, const QRect& rect, const QFont& font)
{
    control->setObjectName(name);
    control->setGeometry(rect);
    control->setFont(font);
    control->setEnabled(false);
    return control;
}

}  // namespace

QString IndexedName(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Palette 3 with the prefix "Pal " gives "Pal 3 [04]": the hexadecimal digit counts from 0, the
// bracketed decimal number from 1 and is padded to two digits.
QString PaletteCaption(const char* prefix, int palette)
{
    return QStringLiteral("%1%2 [%3]")
        .arg(QLatin1String(prefix), QString::number(palette, 16).toUpper())
        .arg(palette + 1, 2, 10, QLatin1Char('0'));
}

// Built on the first call and kept from then on, so the QApplication must exist by then; a later
// change of the application font does not reach this set.
const WindowFonts& MainWindowFonts()
{
    static const WindowFonts fonts{fontOf(8, false), fontOf(8, true), fontOf(7, false), fontOf(7, true)};
    return fonts;
}

QGroupBox* MakeFrame(QWidget* parent, const QString& name, const QString& caption, const QRect& rect)
{
    return place(new QGroupBox(caption, parent), name, rect, MainWindowFonts().bold);
}

QWidget* MakeContainer(QWidget* parent, const QString& name, const QRect& rect)
{
    auto* container = place(new QWidget(parent), name, rect, MainWindowFonts().normal);
    // Containers are switched with the editor but start usable: their
    // frames hold them off until then.
    container->setEnabled(true);
    // A disabled parent disables its children in Qt whatever their own state, which is why an
    // enabled container still cannot be used inside a disabled frame.
    return container;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                  Qt::Alignment alignment)
{
    auto* label = place(new QLabel(text, parent), name, rect, MainWindowFonts().normal);
    label->setAlignment(alignment);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& rect, const QFont& font, const QString& toolTip)
{
    auto* button = place(new QPushButton(caption, parent), name, rect, font);
    button->setToolTip(toolTip);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption,
                        const QRect& rect, const QString& toolTip)
{
    auto* box = place(new QCheckBox(caption, parent), name, rect, MainWindowFonts().small);
    box->setToolTip(toolTip);
    return box;
}

TextBox* MakeTextBox(QWidget* parent, const QString& name, const QString& text, const QRect& rect,
                     int maxLength, Qt::Alignment alignment, const QString& toolTip)
{
    auto* box = place(new TextBox(parent), name, rect, MainWindowFonts().normal);
    box->setMaxLength(maxLength);
    box->setText(text);
    box->setAlignment(alignment);
    box->setToolTip(toolTip);
    return box;
}

}  // namespace quil
