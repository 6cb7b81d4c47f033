#include "tilemap/PaletteChanging.h"

#include "app/frmMain.h"
#include "codec/MapEntry.h"
#include "platform/Dialogs.h"
#include "tilemap/PaletteMapDrawing.h"
#include "tileset/PaletteView.h"

namespace quil {

void mnuChangePal_Click(frmMain& form, int index)
{
    EditorState& state = form.State;
    std::vector<std::uint8_t>& bytes = state.TileMapBytes;
    const auto entryCount = static_cast<std::int32_t>(bytes.size() / 2);
    for (state.PaletteLoopIndex = 0; state.PaletteLoopIndex < entryCount; ++state.PaletteLoopIndex) {
        const std::size_t low = 2 * static_cast<std::size_t>(state.PaletteLoopIndex);
        state.PaletteHighByte = ReplacePaletteHighByte(bytes[low], bytes[low + 1], index);
        bytes[low + 1] = static_cast<std::uint8_t>(state.PaletteHighByte);
    }
    // Palette colours show the palette numbers, so the map must follow them.
    if (ShowsPaletteColours(form))
        DrawMapInPaletteColours(form);
    MsgBox(&form, QStringLiteral("Done!"), MsgIcon::None, MsgButtons::OK, QStringLiteral("INFO"));
}

}  // namespace quil
