/*
 * Tests how file names become identifiers, and reads generated C and assembler text back into
 * bytes to compare it with the data put in. Both output tests start from Sample and pass
 * ValuesAfter the markers around one array, so the layout of the numbers does not matter. Lines
 * that other sources build on, such as lengths and extern declarations, are matched as exact text.
 */
#include "convert/SafeIdentifier.h"
#include "convert/SourceOutput.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

namespace quil {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Folders go with either kind of slash, and only the last extension is cut, so sky.map.png gives
// sky_map. A leading digit gets an underscore in front, a leading dot does not start an extension,
// and each byte of a UTF-8 letter becomes its own underscore.
TEST(SourceOutput, FileNamesBecomeCIdentifiers)
{
    const std::pair<std::string, std::string> cases[] = {
        {"title-screen 2.png", "title_screen_2"},
        {"/home/me/art/level1.bmp", "level1"},
        {"C:\\art\\sky.map.png", "sky_map"},
        {"2nd.png", "_2nd"},
        {"bg", "bg"},
        {".hidden", "_hidden"},
        {"", "_"},
        {"caf\xc3\xa9.gif", "caf__"},
    };
    for (const auto& [file, identifier] : cases) EXPECT_EQ(SafeIdentifier(file), identifier) << file;
}

SourceData Sample()
{
    // The map has an odd length on purpose, so that it needs a padding byte to fill its last
    // short.
    return {"level_1", {1, 2, 3, 4, 5}, Bytes(40, 0), {0xff, 0x7f, 0x1f, 0x00}};
}

// The bytes an array's values stand for, little-endian.
Bytes ValuesAfter(const std::string& text, const std::string& start, const std::string& end, std::size_t elementBytes)
{
    const std::size_t from = text.find(start);
    EXPECT_NE(from, std::string::npos) << start;
    const std::string body = text.substr(from, text.find(end, from) - from);
    Bytes bytes;
    // Matches upper-case digits only; lower-case output would come back with values missing or
    // cut.
    const std::regex value("0x([0-9A-F]+)");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), value); it != std::sregex_iterator(); ++it) {
        // stoul ignores leading zeros, so the full width has to be checked on the text.
        EXPECT_EQ((*it)[1].length(), static_cast<long>(elementBytes * 2));
        const unsigned long v = std::stoul((*it)[1].str(), nullptr, 16);
        // Low byte first: 0x0201 gives 1, 2.
        for (std::size_t b = 0; b < elementBytes; ++b) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * b)));
    }
    return bytes;
}

TEST(SourceOutput, CArraysHoldTheBytesPaddedToWholeElements)
{
    const SourceData data = Sample();
    const SourceFiles files = CSource(data, "level_1.h");
    EXPECT_NE(files.body.find("#include \"level_1.h\""), std::string::npos);
    // The fifth byte becomes 0x0005, read back as 5, 0; the stated length of 6 counts that
    // padding.
    EXPECT_EQ(ValuesAfter(files.body, "const unsigned short level_1_map[] = {", "};", 2), (Bytes{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(ValuesAfter(files.body, "const unsigned int level_1_tiles[] = {", "};", 4), Bytes(40, 0));
    EXPECT_EQ(ValuesAfter(files.body, "const unsigned short level_1_pal[] = {", "};", 2), data.palette);
    for (const char* line : {"#define level_1_map_length 6\n", "#define level_1_tiles_length 40\n",
                             "#define level_1_pal_length 4\n", "extern const unsigned short level_1_map[];",
                             "extern const unsigned int level_1_tiles[];", "extern const unsigned short level_1_pal[];",
                             "#ifndef LEVEL_1_H"})
        EXPECT_NE(files.header.find(line), std::string::npos) << line;
}

TEST(SourceOutput, AssemblerHoldsTheSameBytes)
{
    const SourceData data = Sample();
    const SourceFiles files = AsmSource(data);
    // Assembler arrays have no closing brace, so the length symbol that follows marks the end.
    EXPECT_EQ(ValuesAfter(files.body, "level_1_map:", ".global level_1_map_length", 2), (Bytes{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(ValuesAfter(files.body, "level_1_tiles:", ".global level_1_tiles_length", 4), Bytes(40, 0));
    EXPECT_EQ(ValuesAfter(files.body, "level_1_pal:", ".global level_1_pal_length", 2), data.palette);
    EXPECT_NE(files.body.find(".set level_1_map_length, 6\n"), std::string::npos);
    EXPECT_NE(files.body.find("    .align 2\n    .global level_1_tiles\n"), std::string::npos);
    EXPECT_NE(files.header.find("extern const unsigned int level_1_tiles[];"), std::string::npos);
}

}  // namespace
}  // namespace quil
