/*
 * Keeps the tile set's indices and the palette, and paints coloured pictures from them on demand.
 * bankPicture and bankStrip fill a slot at its first request and hand out the stored picture
 * afterwards; a new tile set, a new palette or a change into or out of 4BPP empties the slots.
 */
#include "tileset/PaletteColours.h"

#include "palette/MapColouring.h"
#include "palette/PaletteSlots.h"
#include "platform/RasterOps.h"

namespace quil {

namespace {

const ConsolePalette kNoPalette{};

void Forget(std::array<QImage, kBankColours>& pictures)
{
    for (QImage& picture : pictures) picture = QImage();
}

}  // namespace

void PaletteColours::setTileSet(std::optional<IndexedImage> indices, const QImage& ownPicture)
{
    tileSet_ = std::move(indices);
    ownPicture_ = ownPicture;
    forgetColouredPictures();
}

void PaletteColours::forgetTileSet()
{
    setTileSet(std::nullopt, QImage());
}

void PaletteColours::setLoadedPalette(const ConsolePalette& palette)
{
    loaded_ = palette;
    forgetColouredPictures();
}

const ConsolePalette& PaletteColours::palette() const
{
    // A loaded palette outranks the tile set's own colour table.
    if (loaded_) return *loaded_;
    return tileSet_ ? tileSet_->colourTable : kNoPalette;
}

bool PaletteColours::releaseBrush()
{
    --brushHolds_;
    // With two holds the first release leaves 1 and returns false; the second reaches 0 and
    // returns true if a change was noted.
    if (brushHolds_ > 0 || !brushChanged_) return false;
    brushChanged_ = false;
    return true;
}

void PaletteColours::forgetColouredPictures()
{
    Forget(bankPictures_);
    Forget(bankStrips_);
}

void PaletteColours::colourFor(bool fourBpp)
{
    if (picturesFourBpp_ != fourBpp) {
        forgetColouredPictures();
        picturesFourBpp_ = fourBpp;
    }
}

const QImage& PaletteColours::bankPicture(int bank, bool fourBpp)
{
    colourFor(fourBpp);
    // Bank 5 uses slot 5 in 4BPP and slot 0 otherwise, which is why colourFor must run first. A
    // tile set must be present.
    QImage& picture = bankPictures_[static_cast<std::size_t>(fourBpp ? bank : 0)];
    if (picture.isNull()) {
        picture = QImage(tileSet_->width, tileSet_->height, QImage::Format_RGB32);
        ColourTileSet(*tileSet_, bank, fourBpp, palette(), WritableRows(picture));
    }
    return picture;
}

const QImage& PaletteColours::bankStrip(int bank, bool fourBpp)
{
    colourFor(fourBpp);
    QImage& strip = bankStrips_[static_cast<std::size_t>(fourBpp ? bank : 0)];
    if (strip.isNull()) {
        strip = QImage(kTilePixels, kTilePixels * TileCountOf(*tileSet_), QImage::Format_RGB32);
        ColourTileStrip(*tileSet_, bank, fourBpp, palette(), WritableRows(strip));
    }
    return strip;
}

}  // namespace quil
