/*
 * Pins down the text conversions between binary digits, hex digits and numbers, and the reading of
 * file bytes as hex text. The conversions are checked with tables of input and expected text,
 * including empty, odd-length and over-long input. The file reader is run on a small known file,
 * on paths that cannot be read and on special files that could block. Its rule throughout is that
 * a positive count yields two digits per byte, with zeros for what could not be read.
 */
#include "codec/HexFunctions.h"

#include "support/HostileFiles.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quil {
namespace {

// Empty text counts as 0 and leading zeros change nothing. The longest row has 31 ones, the
// largest value a signed 32-bit result can hold.
TEST(BinToDec, ReadsDigitTexts)
{
    const struct {
        const char* bits;
        std::int32_t value;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"101", 5},
        {"0000000101", 5},
        {"0011010000000101", 13317},
        {"1000000000000000", 32768},
        {"1111111111111111", 65535},
        {"1111111111111111111111111111111", 2147483647},
    };
    for (const auto& c : cases) EXPECT_EQ(BinToDec(c.bits), c.value) << c.bits;
}

TEST(BinToDec, DigitsBeyondThirtyTwoBitsAreIgnored)
{
    // Of these 36 digits the leading 1 stands for bit 35, which falls outside the result; only the
    // final 101 counts.
    EXPECT_EQ(BinToDec("1" + std::string(32, '0') + "101"), 5);
}

TEST(DecToBin, GivesDigitsWithoutLeadingZeros)
{
    const struct {
        std::int32_t value;
        const char* bits;
    } cases[] = {
        {0, "0"}, {1, "1"}, {5, "101"}, {15, "1111"}, {1023, "1111111111"},
        {13317, "11010000000101"}, {32768, "1000000000000000"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecToBin(c.value), c.bits) << c.value;
}

TEST(DecToBin, RoundTripsThroughBinToDec)
{
    // Negative numbers go through their two's complement digits, so -1 becomes 32 ones and must
    // read back as -1, not as a large positive number.
    for (std::int32_t n : {0, 1, 2, 255, 256, 65535, 2147483647, -1, -32768}) {
        EXPECT_EQ(BinToDec(DecToBin(n)), n) << n;
    }
    EXPECT_EQ(DecToBin(-1), std::string(32, '1'));
}

// An odd number of digits is first filled with a zero on the left: "123" is taken as 01 23 and
// gives "2301".
TEST(SwapHexBytes, ReversesBytePairs)
{
    const struct {
        const char* hex;
        const char* swapped;
    } cases[] = {
        {"", ""}, {"7", "07"}, {"0001", "0100"}, {"00F0", "F000"}, {"1234", "3412"},
        {"ABCDEF", "EFCDAB"}, {"123", "2301"}, {"12345", "452301"},
    };
    for (const auto& c : cases) EXPECT_EQ(SwapHexBytes(c.hex), c.swapped) << c.hex;
}

// Too short a text gains zeros on the left and too long a one loses its leftmost digits, so
// "ABCDE" at width 2 becomes "DE". Width 0 leaves nothing.
TEST(FixWidth, LeftFillsAndKeepsRightmost)
{
    const struct {
        const char* text;
        std::size_t width;
        const char* fixed;
    } cases[] = {
        {"", 2, "00"}, {"101", 4, "0101"}, {"1111", 4, "1111"}, {"ABCDE", 2, "DE"}, {"5", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FixWidth(c.text, c.width), c.fixed) << c.text;
}

TEST(ToHexAndHexToNumber, ConvertUpperCaseHex)
{
    const struct {
        std::uint32_t value;
        const char* hex;
    } cases[] = {
        {0, "0"}, {9, "9"}, {10, "A"}, {255, "FF"}, {0x3405, "3405"}, {0xFFFFFFFF, "FFFFFFFF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToHex(c.value), c.hex) << c.value;
        EXPECT_EQ(HexToNumber(c.hex), c.value) << c.hex;
    }
    EXPECT_EQ(HexToNumber(""), 0U);
    EXPECT_EQ(HexToNumber("c8"), 200U);
    // Reading stops at the first character that is no hex digit, so the 2 after the G is not used.
    EXPECT_EQ(HexToNumber("1G2"), 1U);
    EXPECT_EQ(HexToNumber("00000020"), 32U);
}

class ReadHexBytesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time from sharing a file.
        path_ = (std::filesystem::temp_directory_path() /
                 ("quil_hex_" + std::to_string(::getpid()) + ".bin")).string();
        const std::vector<unsigned char> bytes = {0x00, 0x1F, 0xA0, 0xFF, 0x42};
        // The stream is a temporary, closed at the end of this statement, so the bytes are on file
        // before a test reads them.
        std::ofstream(path_, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void TearDown() override { std::filesystem::remove(path_); }

    std::string path_;
};

// A count of zero or less gives empty text. A run past the end keeps the bytes it found: offset 3
// with count 4 gives FF and 42, then two zero bytes.
TEST_F(ReadHexBytesTest, ReadsRunsInFileOrder)
{
    const struct {
        std::int32_t offset;
        std::int32_t count;
        const char* hex;
    } cases[] = {
        {0, 0, ""},
        {0, -3, ""},
        {0, 1, "00"},
        {1, 1, "1F"},
        {0, 5, "001FA0FF42"},
        {2, 2, "A0FF"},
        {3, 4, "FF420000"},  // runs past the end
        {5, 2, "0000"},      // starts at the end
        {100, 1, "00"},
        {-1, 2, "0000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadHexBytes(path_, c.offset, c.count), c.hex) << c.offset << "+" << c.count;
    }
}

TEST_F(ReadHexBytesTest, UnreadablePathGivesZeroBytes)
{
    EXPECT_EQ(ReadHexBytes(path_ + ".missing", 0, 2), "0000");
    EXPECT_EQ(ReadHexBytes(path_ + ".missing", 16, 4), "00000000");
    // A directory exists but has no bytes to read, and counts as unreadable.
    EXPECT_EQ(ReadHexBytes(std::filesystem::temp_directory_path().string(), 0, 1), "00");
}

// The header probe reads what the file dialog gives: nothing may block on
// it or fail other than as zero bytes.
TEST(ReadHexBytes, HostilePathsReadAsZeroBytesAtOnce)
{
    HostileFiles files;
    const std::vector<std::uint8_t> png = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
    for (const HostileKind kind : kHostileKinds) {
        SCOPED_TRACE(NameOf(kind));
        const std::string path = files.Make(kind, NameOf(kind), png, 3);
        // An empty path means that this kind of file could not be made here, which is accepted for
        // FailingRead alone.
        if (path.empty()) {
            ASSERT_EQ(kind, HostileKind::FailingRead) << "the platform could not make it";
            continue;
        }
        std::string hex;
        // The result is captured by reference because the helper returns the time taken, not the
        // text.
        EXPECT_LT(TimeFreeingFifo(path, [&] { hex = ReadHexBytes(path, 0, 8); }).count(), 1000);
        // The cut file still yields its first three bytes before the zeros; each other kind must
        // give zeros only.
        EXPECT_EQ(hex, kind == HostileKind::CutShort ? "89504E0000000000" : "0000000000000000");
    }
    EXPECT_EQ(ReadHexBytes(files.Socket("socket"), 0, 2), "0000");
}

}  // namespace
}  // namespace quil
