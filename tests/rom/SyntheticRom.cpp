/*
 * Builds a cartridge image in memory whose contents are known byte for byte, so that tests can
 * compare what a scan or a save does with what was put there. MakeSyntheticRom fills the code
 * area, plants packed blocks one after another while a running offset moves on, then writes the
 * pointer words and at last the free space. The random numbers start from fixed seeds, so one size
 * gives the same image each time.
 */
#include "rom/SyntheticRom.h"

#include "convert/Lz77Compressor.h"
#include "convert/RunLengthCompressor.h"
#include "rom/RomImage.h"
#include "rom/RomPointers.h"

#include <algorithm>
#include <cstring>

namespace quil::test {

namespace {

constexpr std::size_t kCodeEnd = 0x100000;  // code and tables before the data, as games have them

// Tests pick blocks by their place in kRecipes, for example index 2 for the run-length map and 3
// for the 96 tiles, so reordering the recipes breaks them.
struct BlockRecipe {
    CompressionKind kind;
    // Size before packing: 1200 is 30 x 20 map entries of two bytes, 3072 is 96 tiles of 32 bytes.
    std::size_t bytes;
    bool tiles;
    int pointers;
};

// Maps of every recognised size, tiles and palettes, in both kinds.
constexpr BlockRecipe kRecipes[] = {
    {CompressionKind::Lz77, 2048, false, 3}, {CompressionKind::Lz77, 8192, false, 1},
    {CompressionKind::RunLength, 1200, false, 2}, {CompressionKind::Lz77, 3072, true, 1},
    {CompressionKind::RunLength, 8192, true, 2}, {CompressionKind::Lz77, 512, true, 1},
    {CompressionKind::Lz77, 1280, false, 4}, {CompressionKind::RunLength, 32, true, 1},
};

// Xorshift generator: a state of zero would stay zero for ever, so a seed must not come out as
// zero.
struct Random {
    std::uint32_t state;
    std::uint32_t Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
};

void WriteHeader(std::vector<std::uint8_t>& rom)
{
    const char title[] = "QUIL TESTROM";
    std::memcpy(&rom[kRomTitleOffset], title, kRomTitleBytes);
    std::memcpy(&rom[kRomGameCodeOffset], "QTST", kRomGameCodeBytes);
    rom[kRomFixedByteOffset] = kRomFixedByte;
    // Must come last, as the complement is computed over the header bytes set above.
    rom[kRomComplementOffset] = ComputeHeaderComplement(rom);
}

// Thumb-like halfwords: small immediates and registers, never a run of the
// free byte, never a word that points into the image.
void FillCode(std::vector<std::uint8_t>& rom, std::size_t from, std::size_t to, Random& random)
{
    for (std::size_t at = from; at + 1 < to; at += 2) {
        const std::uint32_t value = random.Next();
        rom[at] = static_cast<std::uint8_t>(value);
        // The high byte stays within 0x20 to 0xDF. It is the top byte of each aligned word, so no
        // such word falls in the cartridge's 0x08 address range, and it breaks up any 0xFF bytes.
        rom[at + 1] = static_cast<std::uint8_t>(0x20 + (value >> 8) % 0xC0);
    }
}

void PutWord(std::vector<std::uint8_t>& rom, std::size_t at, std::uint32_t value)
{
    for (int k = 0; k < 4; ++k) rom[at + k] = static_cast<std::uint8_t>(value >> (8 * k));
}

std::vector<std::uint8_t> Compress(CompressionKind kind, const std::vector<std::uint8_t>& data)
{
    return *(kind == CompressionKind::Lz77 ? CompressLz77(data) : CompressRunLength(data));
}

PlantedBlock Plant(std::vector<std::uint8_t>& rom, std::size_t& at, const BlockRecipe& recipe, unsigned seed)
{
    PlantedBlock block;
    block.offset = at;
    block.kind = recipe.kind;
    block.data = recipe.tiles ? MakeTileData(recipe.bytes, seed) : MakeMapData(recipe.bytes, seed);
    const std::vector<std::uint8_t> stream = Compress(recipe.kind, block.data);
    // The compressors pad to 4 with zeros; the packed length is up to the last token.
    block.packedBytes = DecompressPrefix(stream).streamLength;
    std::copy(stream.begin(), stream.end(), rom.begin() + static_cast<std::ptrdiff_t>(at));
    // Leaves a gap of 0, 4 or 8 zero bytes, so some blocks touch and others do not; seed 3 gives
    // none. The offset stays a multiple of 4.
    at += stream.size() + 4 * (seed % 3);
    return block;
}

}  // namespace

std::vector<std::uint8_t> MakeMapData(std::size_t bytes, unsigned seed)
{
    std::vector<std::uint8_t> data(bytes);
    Random random{seed * 2654435761u + 1};
    for (std::size_t k = 0; k + 1 < bytes; k += 2) {
        // About one entry in five is new, with a tile number of 10 bits and the seed's palette in
        // the top four; the others repeat the entry before, or are 0 at the start.
        const std::uint32_t value = random.Next();
        // Runs of one entry with tiles of a small set, as maps are.
        const std::uint16_t entry = (value % 5 == 0) ? static_cast<std::uint16_t>(value >> 8 & 0x3ff) |
                                                           static_cast<std::uint16_t>((seed % 16) << 12)
                                                     : (k >= 2 ? static_cast<std::uint16_t>(data[k - 2] | data[k - 1] << 8) : 0);
        data[k] = static_cast<std::uint8_t>(entry);
        data[k + 1] = static_cast<std::uint8_t>(entry >> 8);
    }
    return data;
}

std::vector<std::uint8_t> MakeTileData(std::size_t bytes, unsigned seed)
{
    std::vector<std::uint8_t> data(bytes);
    Random random{seed * 40503u + 7};
    // About one byte in four is random and the rest are two equal pixels, 0x44 for seed 4.
    for (std::size_t k = 0; k < bytes; ++k) data[k] = (random.Next() % 4 == 0) ? static_cast<std::uint8_t>(random.Next())
                                                    : static_cast<std::uint8_t>(0x11 * (seed % 16));
    return data;
}

// Half the size must lie beyond the last block and its pointers, or the 0xFF fill would overwrite
// them.
SyntheticRom MakeSyntheticRom(std::size_t size)
{
    SyntheticRom rom;
    rom.bytes.assign(size, 0);
    Random random{0x2545F491u};
    FillCode(rom.bytes, kRomHeaderBytes, kCodeEnd, random);
    WriteHeader(rom.bytes);

    // The data after the code, a table of pointers after each few blocks.
    std::size_t at = kCodeEnd;
    unsigned seed = 1;
    for (const BlockRecipe& recipe : kRecipes) rom.referenced.push_back(Plant(rom.bytes, at, recipe, seed++));
    rom.unreferenced = Plant(rom.bytes, at, {CompressionKind::Lz77, 2048, false, 0}, seed++);
    at = (at + 3) / 4 * 4;
    std::size_t table = 0x400;
    for (PlantedBlock& block : rom.referenced) {
        // The blocks were pushed in recipe order, so a block's index finds its recipe.
        const int count = kRecipes[&block - rom.referenced.data()].pointers;
        for (int k = 0; k < count; ++k) {
            // The pointers are spread over the code's tables and the data's.
            const std::size_t word = k % 2 == 0 ? table : at;
            PutWord(rom.bytes, word, RomAddressOf(block.offset));
            block.pointerWords.push_back(word);
            (k % 2 == 0 ? table : at) += 4;
        }
        table += 0x40;
    }
    FillCode(rom.bytes, at, size / 2, random);
    rom.freeStart = (size / 2 + 3) / 4 * 4;
    std::fill(rom.bytes.begin() + static_cast<std::ptrdiff_t>(rom.freeStart), rom.bytes.end(), 0xFF);
    // Three pointers were recorded as 0x400, one after the data, then 0x404; sorting puts those in
    // the code area first.
    for (PlantedBlock& block : rom.referenced) std::sort(block.pointerWords.begin(), block.pointerWords.end());
    return rom;
}

// A longer image's extra tail is not reported.
std::vector<std::size_t> DifferingBytes(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    std::vector<std::size_t> differing;
    for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k)
        if (a[k] != b[k]) differing.push_back(k);
    return differing;
}

}  // namespace quil::test
