/*
 * Finds the colour table that applies to the first image of a GIF and maps decoded pixels back to
 * indices into it. The walk moves one position through the blocks, collecting the global table and
 * the transparent index on the way, and stops at the first image descriptor without touching the
 * compressed data. Truncated or unexpected input ends in an empty result. The second function
 * needs that table and pixels someone else has decoded.
 */
#include "palette/GifColours.h"

#include <algorithm>
#include <unordered_map>

namespace quil {

namespace {

constexpr std::size_t kScreenDescriptorEnd = 13;
constexpr std::uint8_t kExtension = 0x21;
constexpr std::uint8_t kImage = 0x2c;
constexpr std::uint8_t kGraphicControl = 0xf9;
constexpr std::size_t kImageDescriptorBytes = 10;

std::size_t TableBytes(std::uint8_t packed)
{
    // The low three bits give the size: 0 means 2 colours or 6 bytes, 7 means 256 colours or 768
    // bytes.
    return (std::size_t{2} << (packed & 7)) * 3;
}

// Reads the GIF front to back up to the first image descriptor.
class GifWalk {
public:
    explicit GifWalk(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::optional<GifColourTable> firstImageTable()
    {
        if (bytes_.size() < kScreenDescriptorEnd) return std::nullopt;
        const std::uint8_t screenPacked = bytes_[10];
        at_ = kScreenDescriptorEnd;
        std::vector<std::uint8_t> global;
        if ((screenPacked & 0x80) != 0 && !take(TableBytes(screenPacked), global)) return std::nullopt;
        std::optional<int> transparent;
        while (at_ < bytes_.size()) {
            const std::uint8_t introducer = bytes_[at_++];
            if (introducer == kExtension) {
                if (!readExtension(transparent)) return std::nullopt;
            } else if (introducer == kImage) {
                return imageTable(std::move(global), transparent);
            } else {
                return std::nullopt;
            }
        }
        return std::nullopt;
    }

private:
    bool take(std::size_t count, std::vector<std::uint8_t>& out)
    {
        // Compared with what remains, as at_ never passes the end and the subtraction cannot wrap.
        if (count > bytes_.size() - at_) return false;
        out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                   bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + count));
        at_ += count;
        return true;
    }

    bool readExtension(std::optional<int>& transparent)
    {
        if (at_ >= bytes_.size()) return false;
        const std::uint8_t label = bytes_[at_++];
        bool first = true;
        // An extension is a chain of blocks led by their size, closed by a size of 0; running out
        // of bytes before that is a failure.
        while (at_ < bytes_.size()) {
            const std::size_t size = bytes_[at_++];
            if (size == 0) return true;
            if (size > bytes_.size() - at_) return false;
            // Only the first block carries the flag and index. A later graphic control without the
            // flag clears an earlier index, so the last one before the image counts.
            if (first && label == kGraphicControl && size >= 4) {
                transparent = (bytes_[at_] & 1) != 0 ? std::optional<int>(bytes_[at_ + 3]) : std::nullopt;
            }
            first = false;
            at_ += size;
        }
        return false;
    }

    std::optional<GifColourTable> imageTable(std::vector<std::uint8_t>&& global, std::optional<int> transparent)
    {
        // The introducer has already been consumed, so 9 of the 10 descriptor bytes remain and the
        // packed byte is the last of them.
        if (kImageDescriptorBytes - 1 > bytes_.size() - at_) return std::nullopt;
        const std::uint8_t packed = bytes_[at_ + 8];
        at_ += kImageDescriptorBytes - 1;
        GifColourTable table{std::move(global), transparent};
        // A local table overwrites the global one; without it the global one stays.
        if ((packed & 0x80) != 0 && !take(TableBytes(packed), table.triples)) return std::nullopt;
        if (table.triples.empty()) return std::nullopt;
        return table;
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
};

}  // namespace

std::optional<GifColourTable> GifFirstImageColourTable(std::span<const std::uint8_t> bytes)
{
    return GifWalk(bytes).firstImageTable();
}

std::optional<std::vector<std::uint8_t>> GifIndicesByColour(const std::uint32_t* pixels, int width, int height,
                                                            std::ptrdiff_t stride, const GifColourTable& table)
{
    std::unordered_map<std::uint32_t, std::uint8_t> indexOf;
    const std::size_t count = std::min<std::size_t>(table.triples.size() / 3, 256);
    // Running from the last entry down lets the lowest index win: if entries 2 and 5 share a
    // colour, 5 is stored first and 2 replaces it.
    for (std::size_t i = count; i-- > 0;) {
        const std::uint32_t colour = 0xff000000u | (std::uint32_t{table.triples[3 * i]} << 16) |
                                     (std::uint32_t{table.triples[3 * i + 1]} << 8) | table.triples[3 * i + 2];
        indexOf[colour] = static_cast<std::uint8_t>(i);
    }
    std::vector<std::uint8_t> indices;
    indices.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The stride counts pixels, not bytes.
            const std::uint32_t pixel = pixels[y * stride + x];
            if ((pixel >> 24) == 0 && table.transparentIndex) {
                indices.push_back(static_cast<std::uint8_t>(*table.transparentIndex));
                continue;
            }
            // Alpha is forced to opaque to match the keys, so apart from the transparent case
            // above only the RGB part matters. One colour missing from the table fails the whole
            // image.
            const auto found = indexOf.find(pixel | 0xff000000u);
            if (found == indexOf.end()) return std::nullopt;
            indices.push_back(found->second);
        }
    }
    return indices;
}

}  // namespace quil
