/*
 * Opens a PNG from a file, a resource or memory and draws it. The three ways in meet in
 * OpenPNGfromMemory, which checks the signature, walks the chunks and then decodes the image data.
 * The chunk walk just collects state in members: header, palette, transparency, texts and views of
 * the IDAT chunks. DecodeImage inflates and unfilters or deinterlaces that data, and
 * ConvertAndDraw picks the way to a bitmap, composing on a background where transparency counts.
 * Failures are told through errorNumber_, not through the return value.
 */
#include "png/LoadPNG.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

#include "files/RegularFile.h"
#include "png/CBitmap.h"
#include "png/ChunkFields.h"
#include "png/Composition.h"
#include "png/DecodeLimits.h"
#include "png/PaletteIndices.h"
#include "png/PixelConversion.h"
#include "png/PngError.h"
#include "png/PngGeometry.h"
#include "png/ResourceTable.h"
#include "png/Scanlines.h"

namespace quil {

namespace {

constexpr std::uint8_t kSignature[8] = {137, 80, 78, 71, 13, 10, 26, 10};

// Packs the four letters with the first one highest, the order in which BigEndian32At reads a type
// from the file: "IHDR" becomes 0x49484452. The casts to std::uint8_t keep a negative char from
// spreading its sign over the other letters.
constexpr std::uint32_t ChunkType(const char (&name)[5]) {
    return (std::uint32_t(std::uint8_t(name[0])) << 24) | (std::uint32_t(std::uint8_t(name[1])) << 16) |
           (std::uint32_t(std::uint8_t(name[2])) << 8) | std::uint32_t(std::uint8_t(name[3]));
}

constexpr std::uint32_t kIHDR = ChunkType("IHDR");
constexpr std::uint32_t kPLTE = ChunkType("PLTE");
constexpr std::uint32_t kIDAT = ChunkType("IDAT");
constexpr std::uint32_t kIEND = ChunkType("IEND");
constexpr std::uint32_t kbKGD = ChunkType("bKGD");
constexpr std::uint32_t kgAMA = ChunkType("gAMA");
constexpr std::uint32_t ktEXt = ChunkType("tEXt");
constexpr std::uint32_t kzTXt = ChunkType("zTXt");
constexpr std::uint32_t ktIME = ChunkType("tIME");
constexpr std::uint32_t ktRNS = ChunkType("tRNS");

// Compressed text is given twelve times its compressed size, bounded so that
// a huge chunk cannot claim unbounded memory.
constexpr std::int64_t kTextExpansion = 12;
constexpr std::int64_t kMaxTextBytes = std::int64_t{16} << 20;

// The whole file; no bytes (so ErrorNumber 1) when it is no regular file, is
// too long, or a read fails.
std::vector<std::uint8_t> ReadFileBytes(const std::string& filename) {
    const std::optional<RegularFile> file = RegularFile::Open(filename);
    // The stated length turns away a long file before any of it is read; the size read is tested
    // again below, as it may differ from the stated one.
    if (!file || file->StatedLength() > static_cast<std::int64_t>(kMaxFileBytes)) return {};
    // One byte more than the limit is asked for, so that a file exactly at the limit can be told
    // from a longer one.
    std::optional<std::vector<std::uint8_t>> bytes = file->ReadUpTo(kMaxFileBytes + 1);
    if (!bytes || bytes->size() > kMaxFileBytes) return {};
    return std::move(*bytes);
}

}  // namespace

LoadPNG::LoadPNG(MessageReporter* reporter) : inflater_(reporter) {}

void LoadPNG::SetOwnBkgndColor(bool ownBkgndOn, std::int32_t backColor) {
    ownBkgndOn_ = ownBkgndOn;
    ownBkgndColor_ = backColor;
}

// The values are used when a picture is drawn, which happens inside the open calls, so they must
// be set before opening.
void LoadPNG::SetToBkgrnd(bool setToBG, std::int32_t x, std::int32_t y) {
    setToBG_ = setToBG;
    drawX_ = x;
    drawY_ = y;
}

std::int32_t LoadPNG::OpenPNG(const std::string& filename) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(filename);
    return OpenPNGfromMemory(bytes);
}

std::int32_t LoadPNG::OpenPNGfromRes(const ResourceTable& resources, const std::string& id,
                                     const std::string& resType) {
    return OpenPNGfromMemory(resources.Find(id, resType));
}

// Returns 0 on every path. The spans in idatChunks_ point into `bytes`, which OpenPNG frees when
// it returns, so the list is emptied before each return that follows the chunk walk.
std::int32_t LoadPNG::OpenPNGfromMemory(std::span<const std::uint8_t> bytes) {
    hasBkgdChunk_ = false;
    haveTransparence_ = false;
    idatChunks_.clear();

    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
        errorNumber_ = PngBadSignature;
        return 0;
    }
    if (!ReadChunks(bytes)) {
        idatChunks_.clear();
        return 0;
    }
    // True both without an IDAT chunk and when all of them are empty.
    if (IdatSize() == 0)
        errorNumber_ = PngNoImageData;
    else
        DecodeImage();
    idatChunks_.clear();
    return 0;
}

// A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, which is stepped over
// unread. With a 13-byte header chunk first, position goes from 8 to data at 16 and on to 16 + 13
// + 4 = 33. Chunks take effect as they are met, so those before a truncated one have already
// changed the members.
bool LoadPNG::ReadChunks(std::span<const std::uint8_t> bytes) {
    const auto fileLength = static_cast<std::uint64_t>(bytes.size());
    std::uint64_t position = sizeof kSignature;
    for (;;) {
        // The test below asks for just one byte after the data, so position can lie beyond the
        // end, where subspan must not be called. The empty span is harmless: dataStart is then
        // past the end too, and the chunk is refused whatever length was read.
        const std::span<const std::uint8_t> rest =
            position < fileLength ? bytes.subspan(static_cast<std::size_t>(position)) : std::span<const std::uint8_t>{};
        const std::uint64_t length = BigEndian32At(rest, 0);
        const std::uint32_t type = BigEndian32At(rest, 4);
        const std::uint64_t dataStart = position + 8;
        // The sum is made in 64 bits, so a length near 4 GiB cannot wrap round and pass.
        if (dataStart + length >= fileLength) {
            errorNumber_ = PngTruncatedChunk;
            return false;
        }
        HandleChunk(type, bytes.subspan(static_cast<std::size_t>(dataStart), static_cast<std::size_t>(length)));
        position = dataStart + length + 4;
        // Bytes after the IEND chunk are ignored.
        if (type == kIEND) return true;
    }
}

// A repeated palette or transparency chunk replaces the earlier one, while image data and texts
// are appended in file order. Unknown types are skipped.
void LoadPNG::HandleChunk(std::uint32_t type, std::span<const std::uint8_t> data) {
    switch (type) {
    case kIHDR: ReadHeader(data); break;
    case kPLTE: palette_.assign(data.begin(), data.end()); break;
    case kIDAT: idatChunks_.push_back(data); break;
    case kbKGD:
        bkgdData_.assign(data.begin(), data.end());
        // Worked out at once from the header and palette read so far, so both chunks have to come
        // before this one to count.
        bkgdColor_ = BackgroundColorFromChunk(bkgdData_, header_.colorType, header_.bitDepth, palette_, bkgdColor_);
        hasBkgdChunk_ = true;
        break;
    case kgAMA:
        if (data.size() >= 4) gammaRaw_ = static_cast<std::int32_t>(BigEndian32At(data, 0));
        break;
    case ktEXt:
        text_ += Latin1ToUtf8(data);
        text_.push_back('\0');
        break;
    case kzTXt: ReadCompressedText(data); break;
    case ktIME:
        if (auto time = FormatModiTime(data)) modiTime_ = *time;
        break;
    case ktRNS:
        haveTransparence_ = true;
        trnsData_.assign(data.begin(), data.end());
        break;
    default: break;
    }
}

// Missing header bytes count as 0; decoding refuses the header unless those
// zeros happen to form a standard one.
void LoadPNG::ReadHeader(std::span<const std::uint8_t> data) {
    auto byteAt = [&](std::size_t i) -> std::int32_t { return i < data.size() ? data[i] : 0; };
    // Nothing is judged here, and a value of 2^31 or more turns negative; DecodeImage checks the
    // header before it computes any size.
    header_.width = static_cast<std::int32_t>(BigEndian32At(data, 0));
    header_.height = static_cast<std::int32_t>(BigEndian32At(data, 4));
    header_.bitDepth = byteAt(8);
    header_.colorType = byteAt(9);
    header_.compression = byteAt(10);
    header_.filter = byteAt(11);
    header_.interlace = byteAt(12);
}

// Keyword, a NUL, the compression method, the 2-byte zlib header, then the
// deflate data; the method and the header are not looked at.
void LoadPNG::ReadCompressedText(std::span<const std::uint8_t> data) {
    // Without a NUL the keyword is the whole chunk; compressedStart then lies past the end and
    // nothing is inflated.
    const auto keywordEnd = std::find(data.begin(), data.end(), std::uint8_t{0});
    zText_ += Latin1ToUtf8({data.begin(), keywordEnd});
    zText_.push_back('\0');

    const auto keywordLength = static_cast<std::size_t>(keywordEnd - data.begin());
    // The 4 is the NUL, the method byte and the 2 header bytes: after a 5-byte keyword the deflate
    // data starts at 9.
    const std::size_t compressedStart = keywordLength + 4;
    if (compressedStart < data.size()) {
        std::vector<std::uint8_t> text(data.begin() + static_cast<std::ptrdiff_t>(compressedStart), data.end());
        const auto n = static_cast<std::int64_t>(text.size());
        // n is at least 1 here, so the result is not negative: 101 bytes allow 12 * 100 = 1200.
        // The upper bound also keeps the cast to 32 bits below in range.
        const std::int64_t expected = std::min(kTextExpansion * (n - 1), kMaxTextBytes);
        inflater_.Inflate(text, static_cast<std::int32_t>(expected), false);
        zText_ += Latin1ToUtf8(text);
    }
    // Written even when there was no text, so that each chunk adds a keyword and a text, both
    // ended by a NUL.
    zText_.push_back('\0');
}

// The checks run from cheap to costly: header, then sizes, then the inflated data. Each failure
// leaves before anything is drawn.
void LoadPNG::DecodeImage() {
    haveAlpha_ = false;
    const ConversionRule* rule = FindConversionRule(header_);
    // Sizes are only computed within the limits, where they cannot overflow.
    if (rule == nullptr || !IsWithinDecodeLimits(header_.width, header_.height)) {
        errorNumber_ = PngUndecodable;
        return;
    }
    const std::int64_t needed = FilteredDataSize(header_);
    // Signed, because a single byte of image data gives -1 here.
    const auto compressedLength = static_cast<std::int64_t>(IdatSize()) - 2;
    // Refuses a picture whose data cannot expand far enough before any memory is taken for it, and
    // keeps `needed` within the 32-bit argument of Inflate.
    if (!CanInflateTo(compressedLength, needed) || needed > std::numeric_limits<std::int32_t>::max() - 128) {
        errorNumber_ = PngUndecodable;
        return;
    }

    // The 2-byte zlib header is skipped unchecked; the Adler-32 trailer is never read.
    std::vector<std::uint8_t> joined;
    const std::span<const std::uint8_t> stream = JoinedIdat(joined);
    ByteBuffer work;
    // The min keeps a one-byte stream from being cut beyond its end; it becomes an empty one.
    inflater_.Inflate(stream.subspan(std::min<std::size_t>(2, stream.size())), static_cast<std::int32_t>(needed),
                      work, false);
    // Compressed bytes left behind by a broken code are no pixels, however many.
    if (inflater_.keptCompressedInput() || static_cast<std::int64_t>(work.size()) < needed) {
        errorNumber_ = PngUndecodable;
        return;
    }
    if (header_.interlace == 0) {
        // Gives the buffer away, so `work` must not be read after this.
        ConvertAndDraw(Unfilter(std::move(work), header_), *rule);
    } else {
        ConvertAndDraw(Deinterlace(work, header_), *rule);
    }
}

std::size_t LoadPNG::IdatSize() const {
    std::size_t total = 0;
    for (const std::span<const std::uint8_t> chunk : idatChunks_) total += chunk.size();
    return total;
}

// One IDAT chunk is read where it lies; several are joined once.
std::span<const std::uint8_t> LoadPNG::JoinedIdat(std::vector<std::uint8_t>& joined) const {
    // This view points into the caller's bytes, the one returned below into `joined`, so both must
    // outlive the use of the result.
    if (idatChunks_.size() == 1) return idatChunks_.front();
    joined.reserve(IdatSize());
    for (const std::span<const std::uint8_t> chunk : idatChunks_) joined.insert(joined.end(), chunk.begin(), chunk.end());
    return joined;
}

// Takes one of four ways: a key colour turned into alpha, an indexed picture with an alpha table,
// a picture with its own alpha channel, or a plain bitmap drawn without composing. The first three
// end in DrawComposed.
void LoadPNG::ConvertAndDraw(ReconstructedRows&& rows, const ConversionRule& rule) {
    // Grey levels of up to 8 bits are indices too, as console tool chains
    // write them, coloured by the ramp they are drawn with.
    const bool greyIndices = header_.colorType == PngGrey && header_.bitDepth <= 8;
    // Served before any of the ways below, since the last one moves the rows away.
    if (indexSink_ != nullptr && (header_.colorType == PngPalette || greyIndices))
        indexSink_->TakeIndices(header_.width, header_.height, UnpackPaletteIndices(rows, header_),
                                greyIndices ? CBitmap::GreyRamp(header_.bitDepth) : palette_);
    const std::int32_t colorType = header_.colorType;
    // Four bytes a pixel, as in the BGRA pixels that the two keyed ways flip.
    const auto pixelRowLength = static_cast<std::size_t>(header_.width) * 4;
    const bool keyed = setTrans_ && haveTransparence_;
    haveAlpha_ = colorType == PngGreyAlpha || colorType == PngRgba;

    // These pixels carry their colour directly, so each is compared with the key itself; 16-bit
    // grey belongs here because it has no palette of levels to mark.
    if (keyed && (colorType == PngRgb || (colorType == PngGrey && header_.bitDepth == 16))) {
        if (colorType == PngGrey) colorsUsed_ = 256;
        std::vector<std::uint8_t> pixels = KeyColorToAlpha(rows, header_, trnsData_);
        // DrawComposed takes its rows bottom-up, so the order is reversed first.
        FlipRows(pixels, pixelRowLength);
        DrawComposed(std::move(pixels));
        return;
    }

    // Grey of 16 bits has already returned above, so the grey left here has few enough levels for
    // a table with one alpha value per level.
    if (keyed && (colorType == PngGrey || colorType == PngPalette)) {
        const BitmapRows bitmap = ConvertRows(rows, header_, rule);
        const bool grey = colorType == PngGrey;
        const std::vector<std::uint8_t> palette = grey ? CBitmap::MakeGreyRamp(header_.bitDepth, false) : palette_;
        const std::vector<std::uint8_t> alpha = grey ? GreyKeyAlphaTable(header_.bitDepth, trnsData_) : trnsData_;
        // Three bytes make a colour: a palette of 48 bytes has 16.
        colorsUsed_ = static_cast<std::int32_t>(palette.size() / 3);
        std::vector<std::uint8_t> pixels =
            IndexedToBGRA(header_.width, header_.height, rule.bitmapBits, bitmap.bytes, palette, alpha);
        FlipRows(pixels, pixelRowLength);
        DrawComposed(std::move(pixels));
        return;
    }
    // An alpha channel is composed only when setAlpha_ is on; otherwise the picture goes on to the
    // plain way below. The converted rows are passed on without a flip.
    if (setAlpha_ && haveAlpha_) {
        DrawComposed(std::move(ConvertRows(rows, header_, rule).bytes));
        return;
    }

    LoadColorTable(rule, header_, palette_);
    const bool indexed = rule.bitmapBits <= 8;
    // The rows are handed over here, so nothing after this may use them. Pictures of more than 8
    // bits a pixel pass a colour count of 0.
    CBitmap::MakeBitmapFromRows(std::move(rows), header_.width, rule.bitmapBits, indexed || !rule.bottomUp,
                                indexed ? colorsUsed_ : 0, rule.draw);
    CBitmap::DrawBitmap(header_.width, header_.height, picBox_, drawX_, drawY_, setToBG_);
}

// Mixes the pixels with the background and draws the result as a 24-bit bitmap, which has no alpha
// left. The background is taken at the same drawX_ and drawY_ as the drawing, so that the picture
// is mixed with what it will cover.
void LoadPNG::DrawComposed(std::vector<std::uint8_t>&& bgraBottomUp) {
    const Background background{backgroundPicture_, drawX_, drawY_,
                                ownBkgndColor_ != 0 ? ownBkgndColor_ : bkgdColor_};
    std::vector<std::uint8_t> composed = ComposeOnBackground(background, bgraBottomUp, header_.width, header_.height);
    CBitmap::MakeBitmapRGB(std::move(composed), header_.width, header_.height, false, 24);
    CBitmap::DrawBitmap(header_.width, header_.height, picBox_, drawX_, drawY_, setToBG_);
}

}  // namespace quil
