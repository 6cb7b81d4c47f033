/*
 * Turns a PNG file into a binary PPM through the LoadPNG loader, as a command line tool.
 * ParsePngDecodeArguments makes options from the words, and RunPngDecode reads the file, checks
 * the size in its header, has the loader draw into a MemoryPicture and writes that out. Each
 * failure ends the run with one message, and the output file is not opened until decoding has
 * succeeded.
 */
#include "PngDecodeCommand.h"

#include <fstream>
#include <optional>
#include <ostream>

#include "files/RegularFile.h"

#include "png/ChunkFields.h"
#include "png/DecodeLimits.h"
#include "png/LoadPNG.h"
#include "png/MemoryPicture.h"
#include "png/PngError.h"

namespace quil {

namespace {

const char* ErrorMeaning(std::int32_t error) {
    switch (error) {
    case PngBadSignature: return "not a PNG signature";
    case PngTruncatedChunk: return "a chunk's data reach the end of the file";
    case PngNoImageData: return "no image data";
    case PngUndecodable: return "image data cannot be decoded";
    default: return "unknown error";
    }
}

// Swaps the byte order from RRGGBB to red in the low byte: FF8000 becomes 0x0080ff.
std::optional<std::int32_t> ParseColour(const std::string& text) {
    // Checking first keeps std::stoul from throwing, and from accepting a sign, a space or an 0x
    // prefix. Six digits also always fit the 32-bit result.
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    const auto rgb = static_cast<std::int32_t>(std::stoul(text, nullptr, 16));
    return ((rgb >> 16) & 0xff) | (rgb & 0xff00) | ((rgb & 0xff) << 16);
}

bool WritePpm(const MemoryPicture& picture, const std::string& path) {
    // Binary mode keeps pixel bytes equal to a newline from being translated on Windows.
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << picture.width() << ' ' << picture.height() << "\n255\n";
    std::vector<char> row(static_cast<std::size_t>(picture.width()) * 3);
    for (int y = 0; y < picture.height(); ++y) {
        const std::uint32_t* pixels = picture.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            // Pixels hold red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7. Each cast
            // keeps the low byte, so the top byte of the pixel is dropped.
            row[3 * x] = static_cast<char>(pixels[x] >> 16);
            row[3 * x + 1] = static_cast<char>(pixels[x] >> 8);
            row[3 * x + 2] = static_cast<char>(pixels[x]);
        }
        out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
    return static_cast<bool>(out);
}

}  // namespace

// Options may stand before, between or after the two file names. On failure the result is empty
// and error holds the text to show; on success error is left as it was.
std::optional<PngDecodeOptions> ParsePngDecodeArguments(const std::vector<std::string>& arguments,
                                                        std::string& error) {
    PngDecodeOptions options;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--alpha") {
            options.alpha = true;
        } else if (argument == "--trans") {
            options.trans = true;
        } else if (argument == "--bg") {
            // Takes the next word as its value and steps over it, so it isn't counted as a file.
            // With no word left the colour is empty and fails just like a malformed one.
            options.backgroundColour = i + 1 < arguments.size() ? ParseColour(arguments[++i]) : std::nullopt;
            if (!options.backgroundColour) {
                error = "--bg needs a colour RRGGBB";
                return std::nullopt;
            }
        } else {
            // Any other word counts as a file name, and the order decides: input first, output
            // second.
            files.push_back(argument);
        }
    }
    if (files.size() != 2) {
        error = "usage: png-decode [--alpha] [--trans] [--bg RRGGBB] IN.png OUT.ppm";
        return std::nullopt;
    }
    options.input = files[0];
    options.output = files[1];
    return options;
}

int RunPngDecode(const PngDecodeOptions& options, std::ostream& messages) {
    const std::optional<RegularFile> file = RegularFile::Open(options.input);
    // A failed open and a failed read both leave this empty, so they share one message.
    const std::optional<std::vector<std::uint8_t>> read = file ? file->ReadUpTo(kMaxFileBytes) : std::nullopt;
    if (!read) {
        messages << "png-decode: cannot read " << options.input << " as a regular file\n";
        return 1;
    }
    const std::vector<std::uint8_t>& bytes = *read;
    // The 8-byte signature and the first chunk's length and type fill bytes 0 to 15, so the
    // header's width starts at 16 and its height at 20.
    const std::uint32_t width = BigEndian32At(bytes, 16);
    const std::uint32_t height = BigEndian32At(bytes, 20);
    // A zero side is left to the loader, which refuses it with its own number.
    if ((width != 0 && height != 0) && !IsWithinDecodeLimits(width, height)) {
        messages << "png-decode: image size " << width << "x" << height << " is beyond the loader's limits\n";
        return 1;
    }

    // The picture takes its size from the header, so the limit check on non-zero sides has to come
    // before this.
    MemoryPicture picture(static_cast<int>(width), static_cast<int>(height));
    LoadPNG loader;
    loader.PicBox(&picture);
    loader.SetToBkgrnd(true, 0, 0);
    // Without a colour of its own the loader gets the target picture as its background too.
    if (options.backgroundColour)
        loader.SetOwnBkgndColor(true, *options.backgroundColour);
    else
        loader.BackgroundPicture(&picture);
    loader.SetAlpha(options.alpha);
    loader.SetTrans(options.trans);
    // Decoding comes after the picture and all settings are handed over, and its outcome is read
    // from ErrorNumber.
    loader.OpenPNGfromMemory(bytes);

    if (loader.ErrorNumber() != PngNoError) {
        messages << "png-decode: ErrorNumber " << loader.ErrorNumber() << " (" << ErrorMeaning(loader.ErrorNumber())
                 << ")\n";
        return 1;
    }
    if (!WritePpm(picture, options.output)) {
        messages << "png-decode: cannot write " << options.output << "\n";
        return 1;
    }
    return 0;
}

}  // namespace quil
