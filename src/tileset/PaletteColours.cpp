#include "tileset/PaletteColours.h"

#include "palette/MapColouring.h"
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
    Forget(bankPictures_);
}

void PaletteColours::forgetTileSet()
{
    setTileSet(std::nullopt, QImage());
}

void PaletteColours::setLoadedPalette(const ConsolePalette& palette)
{
    loaded_ = palette;
    Forget(bankPictures_);
}

const ConsolePalette& PaletteColours::palette() const
{
    if (loaded_) return *loaded_;
    return tileSet_ ? tileSet_->colourTable : kNoPalette;
}

bool PaletteColours::releaseBrush()
{
    --brushHolds_;
    if (brushHolds_ > 0 || !brushChanged_) return false;
    brushChanged_ = false;
    return true;
}

const QImage& PaletteColours::bankPicture(int bank, bool fourBpp)
{
    if (picturesFourBpp_ != fourBpp) {
        Forget(bankPictures_);
        picturesFourBpp_ = fourBpp;
    }
    QImage& picture = bankPictures_[static_cast<std::size_t>(fourBpp ? bank : 0)];
    if (picture.isNull()) {
        picture = QImage(tileSet_->width, tileSet_->height, QImage::Format_RGB32);
        ColourTileSet(*tileSet_, bank, fourBpp, palette(), WritableRows(picture));
    }
    return picture;
}

}  // namespace quil
