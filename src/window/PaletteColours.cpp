/*
 * Holds a tile set's colour indices and the palette banks, and colours pictures from them on
 * demand. Changes of tile set, banks or mode go through recolour(), which compares each bank's
 * colours and drops only outdated pictures. bankPicture() and bankStrip() draw a dropped one at
 * the next request; both dereference the tile set, so one must be present.
 */
#include "window/PaletteColours.h"

#include "palette/MapColouring.h"
#include "palette/PaletteSlots.h"
#include "palette/RawTileColours.h"
#include "platform/RasterOps.h"

namespace quil {

namespace {

const ConsolePalette kNoColours{};

}  // namespace

void PaletteColours::setTileSet(std::optional<IndexedImage> indices, const QImage& ownPicture)
{
    tileSet_ = std::move(indices);
    ownPicture_ = ownPicture;
    ownFromBanks_ = false;
    // Emptied here because recolour() keeps pictures whose colours match, and those would still
    // show the old tiles.
    bankPictures_.fill(QImage());
    bankStrips_.fill(QImage());
    recolour();
}

void PaletteColours::setRawTiles(IndexedImage tiles)
{
    // setTileSet() clears both the flag and the own picture, so the flag must be set after it; the
    // null picture then forces a draw even when the colours equal the last ones.
    setTileSet(std::move(tiles), QImage());
    ownFromBanks_ = true;
    recolourOwnPicture();
}

void PaletteColours::forgetTileSet()
{
    setTileSet(std::nullopt, QImage());
}

std::uint16_t PaletteColours::setBanks(const PaletteBanks& banks)
{
    banks_ = banks;
    return recolour();
}

const ConsolePalette& PaletteColours::tileSetColours() const
{
    return tileSet_ ? tileSet_->colourTable : kNoColours;
}

std::uint16_t PaletteColours::recolour()
{
    shownColours_ = banks_.shown(tileSetColours());
    std::uint16_t changed = 0;
    for (int bank = 0; bank < kBanks; ++bank) {
        const auto b = static_cast<std::size_t>(bank);
        const IndexColours colours = banks_.indexColours(bank, picturesFourBpp_, tileSetColours());
        // An unchanged bank keeps its pictures and its bit stays 0: changes in banks 0 and 4 alone
        // give 0x0011.
        if (colours == bankColours_[b]) continue;
        bankColours_[b] = colours;
        bankPictures_[b] = QImage();
        bankStrips_[b] = QImage();
        changed |= static_cast<std::uint16_t>(1u << bank);
    }
    if (ownFromBanks_) recolourOwnPicture();
    return changed;
}

void PaletteColours::recolourOwnPicture()
{
    const IndexColours colours = RawTileColours(banks_, tileSet_->colourTable);
    if (!ownPicture_.isNull() && colours == ownColours_) return;
    ownColours_ = colours;
    ownPicture_ = QImage(tileSet_->width, tileSet_->height, QImage::Format_RGB32);
    ColourTileSet(*tileSet_, ownColours_, WritableRows(ownPicture_));
}

void PaletteColours::colourFor(bool fourBpp)
{
    if (picturesFourBpp_ != fourBpp) {
        picturesFourBpp_ = fourBpp;
        recolour();
    }
}

const QImage& PaletteColours::bankPicture(int bank, bool fourBpp)
{
    colourFor(fourBpp);
    // In 8BPP mode every bank shares slot 0, so a request for bank 5 uses picture 0.
    const auto b = static_cast<std::size_t>(fourBpp ? bank : 0);
    QImage& picture = bankPictures_[b];
    if (picture.isNull()) {
        picture = QImage(tileSet_->width, tileSet_->height, QImage::Format_RGB32);
        ColourTileSet(*tileSet_, bankColours_[b], WritableRows(picture));
    }
    return picture;
}

const QImage& PaletteColours::bankStrip(int bank, bool fourBpp)
{
    colourFor(fourBpp);
    const auto b = static_cast<std::size_t>(fourBpp ? bank : 0);
    QImage& strip = bankStrips_[b];
    if (strip.isNull()) {
        strip = QImage(kTilePixels, kTilePixels * TileCountOf(*tileSet_), QImage::Format_RGB32);
        ColourTileStrip(*tileSet_, bankColours_[b], WritableRows(strip));
    }
    return strip;
}

}  // namespace quil
