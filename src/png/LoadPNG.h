#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "png/Inflate.h"
#include "png/MessageReporter.h"
#include "png/PaletteIndexSink.h"
#include "png/PictureTarget.h"
#include "png/PngHeader.h"

namespace quil {

class ResourceTable;
struct ReconstructedRows;
struct ConversionRule;

// Reads a PNG file chunk by chunk, keeps its header, palette, transparency,
// background, gamma, text and time chunks, decodes the image data and draws
// the image into PicBox. The outcome of a load is read from ErrorNumber.
class LoadPNG {
public:
    explicit LoadPNG(MessageReporter* reporter = nullptr);

    std::int32_t OpenPNG(const std::string& filename);
    std::int32_t OpenPNGfromMemory(std::span<const std::uint8_t> bytes);

    std::int32_t Width() const { return header_.width; }
    std::int32_t Height() const { return header_.height; }
    std::int32_t Bitdepht() const { return header_.bitDepth; }
    std::int32_t ColorType() const { return header_.colorType; }
    std::int32_t Compression() const { return header_.compression; }
    std::int32_t Filter() const { return header_.filter; }
    std::int32_t Interlacing() const { return header_.interlace; }
    std::int32_t ErrorNumber() const { return errorNumber_; }
    bool HaveAlpha() const { return haveAlpha_; }
    bool HaveTransparence() const { return haveTransparence_; }
    void SetTrans(bool value) { setTrans_ = value; }
    void SetAlpha(bool value) { setAlpha_ = value; }
    bool HasBKGDChunk() const { return hasBkgdChunk_; }
    std::int32_t BkgdColor() const { return bkgdColor_; }
    const std::string& Text() const { return text_; }
    const std::string& zText() const { return zText_; }
    const std::string& ModiTime() const { return modiTime_; }
    double gama() const { return static_cast<double>(gammaRaw_) / 100000.0; }
    void BackgroundPicture(PictureTarget* area) { backgroundPicture_ = area; }
    void SetOwnBkgndColor(bool ownBkgndOn, std::int32_t backColor);
    void PicBox(PictureTarget* area) { picBox_ = area; }
    // Also hands a palette image's colour indices to `sink` (none by default).
    void IndexSink(PaletteIndexSink* sink) { indexSink_ = sink; }
    void SetToBkgrnd(bool setToBG, std::int32_t x, std::int32_t y);
    // The same load for a PNG kept among `resources` under id and type; a
    // missing resource reads as no bytes (ErrorNumber 1).
    std::int32_t OpenPNGfromRes(const ResourceTable& resources, const std::string& id, const std::string& resType);

private:
    // Walks the chunks up to IEND; false when a chunk's data reach the end.
    bool ReadChunks(std::span<const std::uint8_t> bytes);
    void HandleChunk(std::uint32_t type, std::span<const std::uint8_t> data);
    void ReadHeader(std::span<const std::uint8_t> data);
    void ReadCompressedText(std::span<const std::uint8_t> data);
    void DecodeImage();
    std::size_t IdatSize() const;
    std::span<const std::uint8_t> JoinedIdat(std::vector<std::uint8_t>& joined) const;
    void ConvertAndDraw(ReconstructedRows&& rows, const ConversionRule& rule);
    void DrawComposed(std::vector<std::uint8_t>&& bgraBottomUp);

    Inflater inflater_;
    PngHeader header_;
    std::int32_t errorNumber_ = 0;
    bool haveAlpha_ = false;
    bool haveTransparence_ = false;
    bool setTrans_ = false;
    bool setAlpha_ = false;
    bool hasBkgdChunk_ = false;
    std::int32_t bkgdColor_ = 0;
    std::string text_;
    std::string zText_;
    std::string modiTime_;
    std::int32_t gammaRaw_ = 0;
    PictureTarget* backgroundPicture_ = nullptr;
    PictureTarget* picBox_ = nullptr;
    PaletteIndexSink* indexSink_ = nullptr;
    bool ownBkgndOn_ = false;
    std::int32_t ownBkgndColor_ = 0;
    bool setToBG_ = false;
    std::int32_t drawX_ = 0;
    std::int32_t drawY_ = 0;
    std::int32_t colorsUsed_ = 0;

    // The image data chunks, pointing into the bytes being loaded.
    std::vector<std::span<const std::uint8_t>> idatChunks_;
    std::vector<std::uint8_t> palette_;
    std::vector<std::uint8_t> trnsData_;
    std::vector<std::uint8_t> bkgdData_;
};

}  // namespace quil
