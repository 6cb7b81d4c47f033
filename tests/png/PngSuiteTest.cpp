#include <gtest/gtest.h>

#include <map>

#include "PngTestSupport.h"
#include "png/ChunkFields.h"
#include "png/PngError.h"

namespace quil::pngtest {
namespace {

TEST(PngSuite, EveryValidFileDrawsWhatLibpngDecodes) {
    int checked = 0;
    for (const std::string& name : SuiteFiles()) {
        if (name[0] == 'x') continue;
        SCOPED_TRACE(name);
        const Bytes png = ReadFile(SuitePath(name));
        const Reference reference = DecodeOpaqueWithLibpng(png);
        ASSERT_TRUE(reference.ok);
        TileSetLoad load(static_cast<int>(reference.width), static_cast<int>(reference.height));
        load.Open(png);
        EXPECT_EQ(load.loader.ErrorNumber(), PngNoError);
        EXPECT_EQ(load.picture.width(), static_cast<int>(reference.width));
        EXPECT_EQ(load.picture.commitCount(), 1);
        ExpectOpaquePixels(load.picture, reference);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// What the loader's rules make of each corrupted file: chunk CRCs are not
// checked, so a file is refused only where its structure or header breaks.
TEST(PngSuite, CorruptedFilesAreRefusedAsTheRulesSay) {
    const std::map<std::string, int> expected = {
        {"xc1n0g08.png", PngUndecodable},     // colour type 1
        {"xc9n2c08.png", PngUndecodable},     // colour type 9
        {"xcrn0g04.png", PngBadSignature},    // line endings changed in the signature
        {"xcsn0g01.png", PngNoError},         // bad IDAT CRC: not checked
        {"xd0n2c08.png", PngUndecodable},     // bit depth 0
        {"xd3n2c08.png", PngUndecodable},     // bit depth 3
        {"xd9n2c08.png", PngUndecodable},     // bit depth 99
        {"xdtn0g01.png", PngNoImageData},     // no IDAT chunk
        {"xhdn0g08.png", PngNoError},         // bad IHDR CRC: not checked
        {"xlfn0g04.png", PngBadSignature},
        {"xs1n0g01.png", PngBadSignature},
        {"xs2n0g01.png", PngBadSignature},
        {"xs4n0g01.png", PngBadSignature},
        {"xs7n0g01.png", PngBadSignature},
    };
    for (const std::string& name : SuiteFiles()) {
        if (name[0] != 'x') continue;
        SCOPED_TRACE(name);
        ASSERT_TRUE(expected.contains(name)) << "no expectation for " << name;
        const Bytes png = ReadFile(SuitePath(name));
        TileSetLoad load(static_cast<int>(std::min<std::uint32_t>(BigEndian32At(png, 16), 64)),
                         static_cast<int>(std::min<std::uint32_t>(BigEndian32At(png, 20), 64)));
        load.Open(png);
        EXPECT_EQ(load.loader.ErrorNumber(), expected.at(name));
        EXPECT_EQ(load.picture.commitCount(), expected.at(name) == PngNoError ? 1 : 0);
    }
}

TEST(PngSuite, CorruptedFilesWithIntactDataMatchLibpng) {
    for (const char* name : {"xcsn0g01.png", "xhdn0g08.png"}) {
        SCOPED_TRACE(name);
        const Bytes png = ReadFile(SuitePath(name));
        const Reference reference = DecodeOpaqueWithLibpng(png);
        ASSERT_TRUE(reference.ok);
        TileSetLoad load(static_cast<int>(reference.width), static_cast<int>(reference.height));
        load.Open(png);
        ExpectOpaquePixels(load.picture, reference);
    }
}

}  // namespace
}  // namespace quil::pngtest
