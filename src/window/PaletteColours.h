#pragma once

#include "palette/ConsolePalette.h"
#include "palette/IndexedImage.h"
#include "palette/PaletteBanks.h"

#include <QImage>

#include <array>
#include <optional>

namespace quil {

// What the palette colours view draws from: the colour indices of an indexed
// tile set with its own colour table, the picture as loaded, and the palette
// banks, which take the tile set's own colours where no file or edit gave
// them others. The tile set coloured in each palette bank is made once and
// kept until its colours (or the colour mode) change.
class PaletteColours {
public:
    // A new tile set: its indices when it is an indexed image, and its
    // picture as drawn.
    void setTileSet(std::optional<IndexedImage> indices, const QImage& ownPicture);
    // A new tile set of tiles alone, whose colour table is a grey ramp: its
    // own picture is drawn from the banks (see RawTileColours) and drawn
    // again whenever their colours change.
    void setRawTiles(IndexedImage tiles);
    void forgetTileSet();
    // Gives the banks whose colours changed, bit b for bank b.
    std::uint16_t setBanks(const PaletteBanks& banks);

    bool isIndexed() const { return tileSet_.has_value(); }
    const IndexedImage& tileSet() const { return *tileSet_; }
    const QImage& ownPicture() const { return ownPicture_; }
    bool ownPictureFollowsBanks() const { return ownFromBanks_; }
    const PaletteBanks& banks() const { return banks_; }
    bool hasLoadedPalette() const { return banks_.fileBanks() != 0; }
    // The indexed tile set's own colour table; no colours without one.
    const ConsolePalette& tileSetColours() const;
    // The 256 colours of the banks as their swatches show them.
    const ConsolePalette& palette() const { return shownColours_; }

    // The tile set as a cell of palette `bank` shows it (one picture for
    // every bank in 8BPP mode). Only while isIndexed().
    const QImage& bankPicture(int bank, bool fourBpp);
    // The same tiles one above the other, for drawing the map.
    const QImage& bankStrip(int bank, bool fourBpp);

    // Whether the pictures show palette colours now.
    bool isShown() const { return shown_; }
    void markShown(bool shown) { shown_ = shown; }

private:
    // Keeps the coloured pictures of the banks whose colours stay.
    std::uint16_t recolour();
    // Keeps the coloured pictures only while they are of this colour mode.
    void colourFor(bool fourBpp);
    // The own picture of raw tiles in the banks' colours, when they changed.
    void recolourOwnPicture();

    std::optional<IndexedImage> tileSet_;
    PaletteBanks banks_;
    ConsolePalette shownColours_;
    QImage ownPicture_;
    bool ownFromBanks_ = false;
    IndexColours ownColours_{};
    std::array<IndexColours, kBanks> bankColours_{};
    std::array<QImage, kBanks> bankPictures_;
    std::array<QImage, kBanks> bankStrips_;
    bool picturesFourBpp_ = true;
    bool shown_ = false;
};

}  // namespace quil
