/*
 * Turns a picture into palette indices, a palette and a bank for each 8 by 8 cell. ColourPicture
 * chooses among three ways: keep the indices of an indexed picture, pack the cells' colour sets
 * into banks of 15, or number the colours in one palette of 255. Colours are compared after the
 * cut to 15 bits, so shades that become equal there share a slot. A picture that cannot fit comes
 * back with the refusal set and the other members at their defaults.
 */
#include "convert/PictureColouring.h"

#include "convert/BankPacking.h"
#include "convert/Bgr555.h"
#include "convert/TileSheet.h"

#include <algorithm>
#include <bitset>
#include <map>

namespace quil {

namespace {

constexpr int kBankSlots = 16;
constexpr int kBankColours = kBankSlots - 1;
constexpr int kMostBanks = 16;
constexpr int kEightBppColours = 255;

struct CellGrid {
    int columns;
    int rows;
    int width;

    // The picture offset of pixel `k` (0-63) of cell `cell`.
    std::size_t pixel(int cell, int k) const
    {
        // With 4 columns and a width of 32, pixel 10 of cell 5 is at x = 8 + 2 and y = 8 + 1, so
        // offset 9 * 32 + 10 = 298.
        const int x = (cell % columns) * kTileSide + k % kTileSide;
        const int y = (cell / columns) * kTileSide + k / kTileSide;
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

CellGrid GridOf(const SourcePicture& picture)
{
    return {picture.width / kTileSide, picture.height / kTileSide, picture.width};
}

std::string CellName(const CellGrid& grid, int cell)
{
    return "The cell at column " + std::to_string(cell % grid.columns) + ", row " + std::to_string(cell / grid.columns);
}

ColouredPicture Refused(std::string reason)
{
    ColouredPicture coloured;
    coloured.refusal = std::move(reason);
    return coloured;
}

int DistinctColours(const std::vector<std::uint16_t>& colours)
{
    // One bit for each 15-bit colour. The subscript is unchecked, so colours must have bit 15
    // clear.
    std::bitset<32768> seen;
    for (const std::uint16_t c : colours) seen[c] = true;
    return static_cast<int>(seen.count());
}

std::uint16_t TableColour(const SourcePicture& picture, std::uint8_t index)
{
    // An index past the end of the colour table counts as black, so a short table is no error.
    return index < picture.colourTable.size() ? Bgr555FromRgb(picture.colourTable[index]) : 0;
}

// Indices kept; in 4BPP mode every cell's coloured pixels must lie in one
// bank. Slot 0 of each bank is transparent on the console, like colour 0.
ColouredPicture KeepIndices(const SourcePicture& picture, bool banks)
{
    const CellGrid grid = GridOf(picture);
    const int cells = grid.columns * grid.rows;
    ColouredPicture coloured;
    coloured.indices = picture.indices;
    coloured.cellBanks.assign(static_cast<std::size_t>(cells), 0);
    std::bitset<kMostBanks> usedBanks;
    std::vector<std::uint16_t> shown;
    shown.reserve(picture.indices.size());
    for (int cell = 0; cell < cells; ++cell) {
        // Stays -1 until the cell shows its first coloured pixel; transparent pixels fit any bank
        // and never set it.
        int bank = -1;
        for (int k = 0; k < kTilePixelCount; ++k) {
            const std::uint8_t index = picture.indices[grid.pixel(cell, k)];
            // In banks, indices 0, 16, 32 and so on are all transparent, and they are counted
            // below as the colour of index 0.
            const bool transparent = banks ? index % kBankSlots == 0 : index == 0;
            shown.push_back(TableColour(picture, transparent ? 0 : index));
            if (!banks || transparent) continue;
            const int indexBank = index / kBankSlots;
            // Index 35 belongs to bank 2, so a cell that also uses index 5 of bank 0 is refused.
            if (bank >= 0 && indexBank != bank)
                return Refused(CellName(grid, cell) + " mixes colours of banks " + std::to_string(std::min(bank, indexBank)) +
                               " and " + std::to_string(std::max(bank, indexBank)) +
                               "; a 4BPP cell takes all its colours from one bank.");
            bank = indexBank;
        }
        // A wholly transparent cell is given bank 0, which then counts as used.
        coloured.cellBanks[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(std::max(bank, 0));
        usedBanks[static_cast<std::size_t>(std::max(bank, 0))] = true;
    }
    // Needs a picture of at least one pixel, as the result of the search is dereferenced.
    const std::uint8_t highest = *std::max_element(picture.indices.begin(), picture.indices.end());
    // The palette covers the table and every index in use: a table of 16 colours with highest
    // index 20 gives 21 slots, of which 16 to 20 are black.
    coloured.paletteColours = std::max<int>(static_cast<int>(std::min<std::size_t>(picture.colourTable.size(), 256)), highest + 1);
    for (int slot = 0; slot < coloured.paletteColours; ++slot)
        coloured.palette[static_cast<std::size_t>(slot)] = TableColour(picture, static_cast<std::uint8_t>(slot));
    // Counts the banks that cells use, not the banks up to the highest: cells in banks 0 and 5
    // alone give 2.
    coloured.banks = banks ? static_cast<int>(usedBanks.count()) : 0;
    coloured.colours = DistinctColours(shown);
    return coloured;
}

std::vector<std::uint16_t> Bgr555Pixels(const SourcePicture& picture)
{
    std::vector<std::uint16_t> colours(picture.pixels.size());
    std::transform(picture.pixels.begin(), picture.pixels.end(), colours.begin(), Bgr555FromRgb);
    return colours;
}

// Each cell's colours but the transparent one, sorted.
std::vector<std::uint16_t> CellColours(const std::vector<std::uint16_t>& colours, const CellGrid& grid, int cell,
                                       std::uint16_t transparent)
{
    std::vector<std::uint16_t> set;
    set.reserve(kTilePixelCount);
    for (int k = 0; k < kTilePixelCount; ++k) {
        const std::uint16_t c = colours[grid.pixel(cell, k)];
        if (c != transparent) set.push_back(c);
    }
    // Sorting and dropping repeats gives cells with the same colours equal vectors, which
    // FitIntoBanks relies on to number each set once.
    std::sort(set.begin(), set.end());
    set.erase(std::unique(set.begin(), set.end()), set.end());
    return set;
}

// Works in two passes over the cells: the first gathers the distinct colour sets for the packing,
// the second looks up each pixel's slot in the bank its cell's set was given.
ColouredPicture FitIntoBanks(const std::vector<std::uint16_t>& colours, const CellGrid& grid, std::uint16_t transparent)
{
    const int cells = grid.columns * grid.rows;
    std::map<std::vector<std::uint16_t>, int> setNumbers;
    std::vector<std::vector<std::uint16_t>> sets;
    std::vector<int> setOfCell(static_cast<std::size_t>(cells));
    for (int cell = 0; cell < cells; ++cell) {
        std::vector<std::uint16_t> set = CellColours(colours, grid, cell, transparent);
        if (static_cast<int>(set.size()) > kBankColours)
            return Refused(CellName(grid, cell) + " has " + std::to_string(set.size()) +
                           " colours besides the transparent one; a 4BPP cell holds at most 15.");
        // A set seen before yields its earlier number, so cells with equal colours share one entry
        // in the packing and end in the same bank.
        const auto [at, added] = setNumbers.try_emplace(std::move(set), static_cast<int>(sets.size()));
        if (added) sets.push_back(at->first);
        setOfCell[static_cast<std::size_t>(cell)] = at->second;
    }
    const BankPacking packing = PackColourSets(sets, kBankColours);
    // At least one bank is kept even when the packing returns none, so the palette still has its
    // transparent slot.
    const int banks = std::max<int>(1, static_cast<int>(packing.banks.size()));
    if (banks > kMostBanks)
        return Refused("The picture needs " + std::to_string(banks) + " banks of 15 colours; at most 16 fit.");

    ColouredPicture coloured;
    coloured.banks = banks;
    coloured.paletteColours = banks * kBankSlots;
    // For each bank, a table from 15-bit colour to palette slot. Entries start at 0 and are filled
    // for the bank's own colours, which makes the pixel lookup a plain index.
    std::vector<std::array<std::uint8_t, 32768>> slotOf(static_cast<std::size_t>(banks));
    for (int b = 0; b < banks; ++b) {
        coloured.palette[static_cast<std::size_t>(b * kBankSlots)] = transparent;
        if (static_cast<std::size_t>(b) >= packing.banks.size()) continue;
        const std::vector<std::uint16_t>& bank = packing.banks[static_cast<std::size_t>(b)];
        for (std::size_t k = 0; k < bank.size(); ++k) {
            // Colours start at slot 1 of the bank, after the transparent one: the third colour of
            // bank 2 goes to 2 * 16 + 1 + 2 = 35.
            const auto slot = static_cast<std::uint8_t>(b * kBankSlots + 1 + static_cast<int>(k));
            coloured.palette[slot] = bank[k];
            slotOf[static_cast<std::size_t>(b)][bank[k]] = slot;
        }
    }
    coloured.indices.assign(colours.size(), 0);
    coloured.cellBanks.assign(static_cast<std::size_t>(cells), 0);
    for (int cell = 0; cell < cells; ++cell) {
        const int bank = packing.bankOfSet[static_cast<std::size_t>(setOfCell[static_cast<std::size_t>(cell)])];
        coloured.cellBanks[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(bank);
        for (int k = 0; k < kTilePixelCount; ++k) {
            const std::size_t at = grid.pixel(cell, k);
            // Transparent pixels keep index 0 whatever the cell's bank, not the bank's own first
            // slot.
            if (colours[at] != transparent) coloured.indices[at] = slotOf[static_cast<std::size_t>(bank)][colours[at]];
        }
    }
    coloured.colours = DistinctColours(colours);
    return coloured;
}

// Gives each colour the next free slot in order of first appearance, starting at 1 because slot 0
// is the transparent colour's.
ColouredPicture FitIntoOnePalette(const std::vector<std::uint16_t>& colours, std::uint16_t transparent)
{
    std::array<int, 32768> slotOf;
    slotOf.fill(-1);
    slotOf[transparent] = 0;
    ColouredPicture coloured;
    coloured.palette[0] = transparent;
    int next = 1;
    for (const std::uint16_t c : colours) {
        if (slotOf[c] >= 0) continue;
        // Numbering goes on past the last slot without storing, so the refusal can state the full
        // number of colours.
        if (next <= kEightBppColours) coloured.palette[static_cast<std::size_t>(next)] = c;
        slotOf[c] = next++;
    }
    // The transparent colour is not counted in the limit: 255 others leave next at 256, which
    // still fits.
    if (next - 1 > kEightBppColours)
        return Refused("The picture has " + std::to_string(next - 1) +
                       " colours besides the transparent one; at most 255 fit in 8BPP.");
    coloured.paletteColours = next;
    coloured.indices.resize(colours.size());
    std::transform(colours.begin(), colours.end(), coloured.indices.begin(),
                   [&](std::uint16_t c) { return static_cast<std::uint8_t>(slotOf[c]); });
    coloured.colours = DistinctColours(colours);
    return coloured;
}

}  // namespace

ColouredPicture ColourPicture(const SourcePicture& picture, const ImportOptions& options)
{
    const bool banks = Traits(options.mode).banks;
    // Indices survive if no transparent colour is asked for, or if it equals the table's colour 0
    // once both are 15-bit. Otherwise the picture is coloured anew, since slot 0 must hold the
    // requested colour.
    const bool keepIndices = picture.indexed() &&
                             (!options.transparent || Bgr555FromRgb(*options.transparent) == TableColour(picture, 0));
    if (keepIndices) return KeepIndices(picture, banks);

    std::vector<std::uint16_t> colours;
    if (picture.indexed()) {
        colours.resize(picture.indices.size());
        std::transform(picture.indices.begin(), picture.indices.end(), colours.begin(),
                       [&](std::uint8_t index) { return TableColour(picture, index); });
    } else {
        colours = Bgr555Pixels(picture);
    }
    // Without a request the top left pixel's colour is the transparent one, so the picture must
    // have at least one pixel.
    const std::uint16_t transparent = options.transparent ? Bgr555FromRgb(*options.transparent) : colours[0];
    if (banks) return FitIntoBanks(colours, GridOf(picture), transparent);
    ColouredPicture coloured = FitIntoOnePalette(colours, transparent);
    // The single palette is fitted without knowing the grid, so the zero bank of each cell is
    // filled in here.
    if (!coloured.refusal) coloured.cellBanks.assign(static_cast<std::size_t>(GridOf(picture).columns * GridOf(picture).rows), 0);
    return coloured;
}

}  // namespace quil
