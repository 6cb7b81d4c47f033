/*
 * Checks which byte lengths pass as a map file and which size in cells is guessed from them. One
 * table drives both questions, because the answer depends on the mode: an entry takes two bytes in
 * 4BPP and one in 8BPP. A second test ties the list of recognised sizes to the accepted range.
 */
#include "tilemap/bytes/MapFileFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace quil {
namespace {

struct LengthCase {
    std::int64_t length;
    bool fourBpp;
    bool accepted;
    // Independent of accepted: 1201 bytes pass in 4BPP although no size fits them. The mode
    // matters too, as 2048 bytes mean 32 x 32 in 4BPP but 64 x 32 in 8BPP.
    std::optional<MapSize> guess;
};

// The rows sit on both sides of each limit: 128 to 8192 bytes in 4BPP and 64 to 4096 in 8BPP,
// which is 64 to 4096 entries either way.
constexpr LengthCase kLengths[] = {
    {1200, true, true, MapSize{30, 20}},
    {1280, true, true, MapSize{32, 20}},
    {2048, true, true, MapSize{32, 32}},
    {4096, true, true, MapSize{64, 32}},
    {8192, true, true, MapSize{64, 64}},
    {127, true, false, std::nullopt},
    {128, true, true, std::nullopt},
    {1201, true, true, std::nullopt},
    {400, true, true, std::nullopt},
    {8193, true, false, std::nullopt},
    {0, true, false, std::nullopt},
    {600, false, true, MapSize{30, 20}},
    {640, false, true, MapSize{32, 20}},
    {1024, false, true, MapSize{32, 32}},
    {2048, false, true, MapSize{64, 32}},
    {4096, false, true, MapSize{64, 64}},
    {1200, false, true, std::nullopt},
    {8192, false, false, std::nullopt},
    {63, false, false, std::nullopt},
    {64, false, true, std::nullopt},
    {4097, false, false, std::nullopt},
};

TEST(MapFileFormat, JudgesAndGuessesLengths)
{
    for (const LengthCase& c : kLengths) {
        const char* mode = c.fourBpp ? "4BPP" : "8BPP";
        EXPECT_EQ(IsAcceptedMapLength(c.length, c.fourBpp), c.accepted) << c.length << " " << mode;
        const std::optional<MapSize> guess = GuessMapSize(c.length, c.fourBpp);
        // Stops the test on a mismatch, since the lines below read both guesses and one of them
        // would be empty.
        ASSERT_EQ(guess.has_value(), c.guess.has_value()) << c.length << " " << mode;
        if (guess) {
            EXPECT_EQ(guess->width, c.guess->width) << c.length << " " << mode;
            EXPECT_EQ(guess->height, c.guess->height) << c.length << " " << mode;
        }
    }
}

TEST(MapFileFormat, EveryRecognisedSizeLiesWithinBothBounds)
{
    for (const MapSize& size : kRecognisedMapSizes) {
        const std::int64_t entries = std::int64_t{size.width} * size.height;
        EXPECT_TRUE(IsAcceptedMapLength(entries, false));
        EXPECT_TRUE(IsAcceptedMapLength(2 * entries, true));
    }
}

}  // namespace
}  // namespace quil
