/*
 * Lists, extracts and inserts data in a ROM image. RunRomCommand finds the first word in
 * kSubcommands and passes on the rest; each runner builds RomArguments, loads the image with
 * ReadRom and works on it in memory. Helpers throw CommandFailure at the first bad word or file,
 * and RunRomCommand turns that into a message and status 1. Insert fills a RomWriteRequest step by
 * step, plans the write and saves last, so a failure before the save leaves the file alone.
 */
#include "cli/RomCommand.h"

#include "cli/DataFile.h"
#include "cli/RomArguments.h"
#include "convert/StreamHeader.h"
#include "files/AtomicFileWrite.h"
#include "files/RegularFile.h"
#include "rom/BlockScanner.h"
#include "rom/RomFile.h"
#include "rom/RomPointers.h"
#include "rom/RomText.h"
#include "rom/RomWritePlan.h"

#include <filesystem>
#include <functional>

namespace quil {

namespace {

std::string Quoted(const std::string& path)
{
    return "\"" + path + "\"";
}

RomImage ReadRom(const std::string& path)
{
    RomImageLoad load = ReadRomFile(path);
    if (!load.image) throw CommandFailure{Quoted(path) + " can't be opened as a ROM image. " + load.error};
    return std::move(*load.image);
}

// Only warns: a header whose bytes do not hold does not stop the listing.
void TellHeaderProblems(const RomImage& rom, std::ostream& err)
{
    if (!rom.FixedByteHolds())
        err << "The header's fixed byte at 0xB2 is " << FormatHexByte(rom.Bytes()[kRomFixedByteOffset]) << ", not 0x96.\n";
    if (!rom.ComplementHolds())
        err << "The header's complement at 0xBD is " << FormatHexByte(rom.StoredComplement()) << "; its bytes make it "
            << FormatHexByte(rom.ExpectedComplement()) << ".\n";
}

// An offset the data may start at: inside the image, aligned.
std::size_t ReadDataOffset(const RomImage& rom, const std::string& text)
{
    const std::size_t offset = ReadOffsetArgument(text);
    // Testing the offset here lets ExtractedBytes subtract it from the image's size without
    // wrapping below zero.
    if (offset >= rom.Size())
        throw CommandFailure{"The offset " + FormatRomOffset(offset) + " is past the end of the image (" +
                             GroupThousands(rom.Size()) + " bytes)."};
    // 0x104 passes; 0x106 leaves 2 and is refused.
    if (offset % 4 != 0) throw CommandFailure{"The offset " + FormatRomOffset(offset) + " is not a multiple of 4."};
    return offset;
}

void WriteOutput(const std::string& path, std::span<const std::uint8_t> bytes)
{
    if (auto problem = WriteFileAtomically(path, bytes)) throw CommandFailure{"Cannot write " + Quoted(path) + ": " + *problem};
}

void RunList(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    const RomArguments arguments(args, {{"--all", false}}, 1);
    const RomImage rom = ReadRom(arguments.Positional(0));
    TellHeaderProblems(rom, err);
    const RomPointerIndex pointers(rom.Bytes());
    // Writes tab-separated columns without a heading line, so out holds nothing but blocks; the
    // header warnings go to err.
    for (const RomBlock& block : ScanRomBlocks(rom.Bytes(), pointers, arguments.Has("--all")))
        out << FormatRomOffset(block.offset) << '\t' << KindName(block.kind) << '\t' << block.packedBytes << '\t'
            << block.unpackedBytes << '\t' << block.pointers << '\t' << GuessBlockUse(block.unpackedBytes) << '\n';
}

std::vector<std::uint8_t> ExtractedBytes(const RomImage& rom, std::size_t offset, const std::optional<std::string>& raw)
{
    if (raw) {
        const std::size_t length = ReadLengthArgument(*raw);
        // Compared with the bytes left, because offset + length could wrap for a huge length. In
        // an image of 4096 bytes, offset 4080 leaves 16: a length of 16 passes, 17 is refused.
        if (length > rom.Size() - offset)
            throw CommandFailure{GroupThousands(length) + " bytes at " + FormatRomOffset(offset) +
                                 " would run past the end of the image (" + GroupThousands(rom.Size()) + " bytes)."};
        const auto bytes = rom.Bytes().subspan(offset, length);
        return {bytes.begin(), bytes.end()};
    }
    DecompressResult read = ReadRomStream(rom.Bytes(), offset);
    if (!read.ok()) throw CommandFailure{"No compressed data at " + FormatRomOffset(offset) + ": " + Describe(read.status)};
    return std::move(read.bytes);
}

void RunExtract(const std::vector<std::string>& args, std::ostream&, std::ostream&)
{
    const RomArguments arguments(args, {{"-o", true}, {"--raw", true}}, 2);
    const auto output = arguments.Value("-o");
    if (!output) throw CommandFailure{"Name the output file with -o OUT."};
    std::error_code unknown;
    // Compares the files themselves, so another spelling of the ROM's path is caught too. The form
    // with an error code does not throw; an output that does not exist yet gives false and passes.
    if (std::filesystem::equivalent(*output, arguments.Positional(0), unknown))
        throw CommandFailure{"The output " + Quoted(*output) + " would replace the ROM image itself."};
    const RomImage rom = ReadRom(arguments.Positional(0));
    const std::size_t offset = ReadDataOffset(rom, arguments.Positional(1));
    WriteOutput(*output, ExtractedBytes(rom, offset, arguments.Value("--raw")));
}

std::vector<std::uint8_t> ReadInput(const std::string& path)
{
    const std::optional<RegularFile> file = RegularFile::Open(path);
    // Asks for one byte above the limit, so that an oversized file shows itself by its length
    // without being read whole.
    const auto bytes = file ? file->ReadUpTo(kMaxDecompressedBytes + 1) : std::nullopt;
    if (!bytes) throw CommandFailure{"Cannot read " + Quoted(path) + "."};
    if (bytes->empty()) throw CommandFailure{Quoted(path) + " is empty."};
    if (bytes->size() > kMaxDecompressedBytes) throw CommandFailure{Quoted(path) + " is too large (16 MiB at most)."};
    return *bytes;
}

CompressionKind ReadCompression(const std::optional<std::string>& compress)
{
    if (!compress) return CompressionKind::None;
    if (*compress == "lz77") return CompressionKind::Lz77;
    if (*compress == "rle") return CompressionKind::RunLength;
    throw CommandFailure{"--compress takes lz77 or rle, not \"" + *compress + "\"."};
}

std::uint8_t ReadFreeByte(const std::optional<std::string>& text)
{
    // 0xFF is also the value when the option is not given; mixed case such as "fF" is refused.
    if (!text || *text == "ff" || *text == "FF") return 0xFF;
    if (*text == "00") return 0x00;
    throw CommandFailure{"--free-byte takes ff or 00, not \"" + *text + "\"."};
}

// The space the old data take: a stream's, or, for raw data written over
// themselves, the new data's own length.
RomSpace OldSpaceAt(const RomImage& rom, std::size_t offset, const RomWriteRequest& request)
{
    // A stream that decodes at the offset decides first, by its packed length. Otherwise 64 raw
    // bytes put --at 0x1000 with --repoint 0x1000 give {0x1000, 64}, and any other placement gives
    // length 0, as nothing tells how far the old data reach.
    const DecompressResult stream = ReadRomStream(rom.Bytes(), offset);
    if (stream.ok()) return {offset, stream.streamLength};
    const bool overwritten = request.placement == RomPlacement::At && request.at == offset;
    return {offset, overwritten ? request.data.size() : 0};
}

void ChoosePlacement(const RomArguments& arguments, const RomImage& rom, RomWriteRequest& request)
{
    const auto at = arguments.Value("--at");
    // Equal means that both were given or neither, and both cases are refused.
    if (at.has_value() == arguments.Has("--free")) throw CommandFailure{"Give either --at OFFSET or --free."};
    if (at && arguments.Has("--from")) throw CommandFailure{"--from goes with --free only."};
    if (at) {
        request.placement = RomPlacement::At;
        request.at = ReadDataOffset(rom, *at);
        return;
    }
    request.placement = RomPlacement::Free;
    const auto from = arguments.Value("--from");
    // Without --from, the place to start from is the end of the blocks a scan finds.
    request.freeFrom = from ? ReadDataOffset(rom, *from)
                            : EndOfBlocks(ScanRomBlocks(rom.Bytes(), RomPointerIndex(rom.Bytes()), false));
}

void RunInsert(const std::vector<std::string>& args, std::ostream& out, std::ostream&)
{
    const RomArguments arguments(args,
                                 {{"--at", true}, {"--free", false}, {"--from", true}, {"--repoint", true},
                                  {"--compress", true}, {"--free-byte", true}},
                                 2);
    const std::string& path = arguments.Positional(0);
    const RomImage rom = ReadRom(path);
    RomWriteRequest request;
    request.data = CompressedAs(ReadInput(arguments.Positional(1)), ReadCompression(arguments.Value("--compress")));
    request.freeByte = ReadFreeByte(arguments.Value("--free-byte"));
    // Must come before OldSpaceAt, which reads the placement, the offset and the size of the
    // already compressed data from request.
    ChoosePlacement(arguments, rom, request);
    if (const auto old = arguments.Value("--repoint")) request.old = OldSpaceAt(rom, ReadDataOffset(rom, *old), request);

    const RomWritePlanned planned = PlanRomWrite(rom.Bytes(), request);
    if (!planned.plan) throw CommandFailure{planned.error + " Nothing was written."};
    // The changes go into a separate image, which is then saved as a whole.
    const std::vector<std::uint8_t> image = planned.plan->changes.AppliedTo(rom.Bytes());
    if (auto problem = SaveRomFile(path, image, WriteFileAtomically))
        throw CommandFailure{"Cannot write " + Quoted(path) + ": " + *problem + " Nothing was written."};
    // The size told is that of the data as written, after any compression, not the input file's.
    out << DescribeRomWrite(planned.plan->offset, request.data.size(), planned.plan->pointersRepointed) << '\n';
}

struct RomSubcommand {
    const char* word;
    std::function<void(const std::vector<std::string>&, std::ostream&, std::ostream&)> run;
};

// A new sub-command takes a row here and a usage line in kRomUsages; nothing ties the two tables
// together.
const RomSubcommand kSubcommands[] = {
    {"list", RunList},
    {"extract", RunExtract},
    {"insert", RunInsert},
};

}  // namespace

int RunRomCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    for (const RomSubcommand& subcommand : kSubcommands) {
        // Testing for an empty list first keeps args[0] and args.begin() + 1 valid. No words, or
        // an unknown first word, match no row and end at the usage text with status 1.
        if (args.empty() || args[0] != subcommand.word) continue;
        try {
            subcommand.run({args.begin() + 1, args.end()}, out, err);
            return 0;
        } catch (const CommandFailure& failure) {
            err << failure.message << '\n';
            return 1;
        }
    }
    err << RomUsageText() << '\n';
    return 1;
}

// Ends without a newline: RunRomCommand adds it, also when RomArguments puts this text at the end
// of a failure message.
std::string RomUsageText()
{
    std::string text = "Usage:";
    for (const char* usage : kRomUsages) text += std::string("\n  quil rom ") + usage;
    return text;
}

}  // namespace quil
