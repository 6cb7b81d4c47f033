/*
 * Tests the decoding command in two halves: parsing arguments into options, and running a decode
 * from given options. The runs write to the test temp directory and collect messages in a string
 * stream, so exit code, output file and message text can all be checked. Expected pixels come from
 * libpng, blended over the background by the shared Blend helper.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "PngDecodeCommand.h"
#include "PngTestSupport.h"

namespace quil::pngtest {
namespace {

std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "/png-decode-" + name;
}

TEST(PngDecodeTool, ArgumentsAreParsedOrRefused) {
    std::string error;
    const auto options =
        ParsePngDecodeArguments({"--trans", "in.png", "--bg", "FF8000", "--alpha", "out.ppm"}, error);
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->alpha);
    EXPECT_TRUE(options->trans);
    // The argument is written red first, but the option holds red in the low byte: FF8000 becomes
    // 0x0080ff.
    EXPECT_EQ(options->backgroundColour, 0x0080ff);
    EXPECT_EQ(options->input, "in.png");
    EXPECT_EQ(options->output, "out.ppm");
    // In order: no output path, a third path, five hex digits in place of six, a digit that is not
    // hex, and --bg with no value after it.
    const std::vector<std::vector<std::string>> bad = {
        {"in.png"}, {"a", "b", "c"}, {"--bg", "12345", "a", "b"}, {"--bg", "GG0000", "a", "b"}, {"a", "b", "--bg"}};
    for (const auto& arguments : bad) EXPECT_FALSE(ParsePngDecodeArguments(arguments, error)) << arguments[0];
}

TEST(PngDecodeTool, WritesTheComposedPictureAsPpm) {
    const Reference reference = DecodeRgbaWithLibpng(ReadFile(SuitePath("basn6a08.png")));
    PngDecodeOptions options{true, false, 0x00ff00, SuitePath("basn6a08.png"), TempPath("alpha.ppm")};
    std::ostringstream messages;
    ASSERT_EQ(RunPngDecode(options, messages), 0) << messages.str();
    const Bytes ppm = ReadFile(options.output);
    const std::string header = "P6\n32 32\n255\n";
    // The header is 13 bytes and each pixel takes three, so the file must be 13 + 3072 = 3085
    // bytes long.
    ASSERT_EQ(ppm.size(), header.size() + 32 * 32 * 3);
    EXPECT_EQ(std::string(ppm.begin(), ppm.begin() + static_cast<std::ptrdiff_t>(header.size())), header);
    for (std::size_t i = 0; i < reference.pixels.size(); ++i) {
        // Pure green reads the same in either byte order, so 0x00ff00 in the options and
        // 0xff00ff00 here are one colour.
        const std::uint32_t expected = Blend(reference.pixels[i], 0xff00ff00u);
        const std::uint8_t* p = ppm.data() + header.size() + 3 * i;
        ASSERT_EQ((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2], expected & 0xffffff) << i;
    }
}

TEST(PngDecodeTool, FailuresPrintOneLineAndExitOne) {
    // Only the header claims a huge size; the file has no image data, so it stays a few dozen
    // bytes long.
    const Bytes huge = PngBuilder().Header(0x7fffffff, 0x7fffffff, 8, 0).End().bytes;
    const std::string hugePath = TempPath("huge.png");
    // The temporary stream closes at the end of this statement, so the data is on disk before the
    // command opens the file.
    std::ofstream(hugePath, std::ios::binary).write(reinterpret_cast<const char*>(huge.data()),
                                                     static_cast<std::streamsize>(huge.size()));
    struct Case {
        std::string input;
        std::string message;
    };
    // The missing file and /dev/null, which opens but yields no bytes, are expected to give the
    // same message.
    const Case cases[] = {{SuitePath("xd0n2c08.png"), "ErrorNumber 5"},
                          {SuitePath("xs1n0g01.png"), "ErrorNumber 1"},
                          {SuitePath("xdtn0g01.png"), "ErrorNumber 4"},
                          {hugePath, "beyond the loader's limits"},
                          {TempPath("missing.png"), "cannot read"},
                          {"/dev/null", "cannot read"}};
    for (const Case& c : cases) {
        std::ostringstream messages;
        EXPECT_EQ(RunPngDecode({false, false, std::nullopt, c.input, TempPath("out.ppm")}, messages), 1);
        const std::string text = messages.str();
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    }
}

}  // namespace
}  // namespace quil::pngtest
