/*
 * Gives the map's entries one palette, notes the entry count and the last high byte in the state,
 * then redraws before the message.
 */
#include "tilemap/PaletteChanging.h"

#include "window/EditorWindow.h"
#include "platform/Dialogs.h"
#include "tilemap/MapView.h"

namespace quil {

void mnuChangePal_Click(EditorWindow& form, int index)
{
    EditorState& state = form.State;
    const MapChange change = form.Map().changeAllPalettes(index);
    const std::vector<std::uint8_t>& bytes = form.Map().bytes();
    // Counts whole two-byte entries: 7 bytes give 3, and the high byte read below is bytes[5],
    // that of the third entry.
    state.PaletteLoopIndex = static_cast<std::int32_t>(bytes.size() / 2);
    if (state.PaletteLoopIndex > 0)
        state.PaletteHighByte = bytes[2 * static_cast<std::size_t>(state.PaletteLoopIndex) - 1];
    // Palette colours show the palette numbers, so the map must follow them.
    ShowMapChange(form, change);
    MsgBox(form.mainWindow(), QStringLiteral("Done!"), MsgIcon::None, MsgButtons::OK, QStringLiteral("INFO"));
}

}  // namespace quil
