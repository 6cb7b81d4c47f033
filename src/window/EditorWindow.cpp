/*
 * Derives the colour mode from the menu check marks, falling back to 8BPP when neither other item
 * is checked.
 */
#include "window/EditorWindow.h"

#include <QAction>

namespace quil {

ColourMode EditorWindow::Mode() const
{
    if (mnu4BPP->isChecked())
        return ColourMode::FourBpp;
    return mnu8BPPText->isChecked() ? ColourMode::EightBppText : ColourMode::EightBpp;
}

bool EditorWindow::Is4BPP() const { return mnu4BPP->isChecked(); }

}  // namespace quil
