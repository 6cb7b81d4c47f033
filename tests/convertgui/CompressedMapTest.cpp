/*
 * Checks through the main form that a compressed tile map opens decompressed and is saved again in
 * the format it came in. The fixture opens a tile set first, then answers the file dialogs from a
 * queue and triggers the menu actions. The form's MapCompression links opening to saving: a
 * compressed file sets it, and a raw map or a new tile set puts it back to None. Broken streams
 * must bring one message and leave the current map alone.
 */
#include "support/FormTest.h"
#include "support/TileSetFixtures.h"

#include "convert/CompressionKind.h"
#include "convert/Lz77Compressor.h"
#include "convert/RunLengthCompressor.h"

#include <QAction>
#include <QFile>
#include <QStatusBar>

namespace quil {
namespace {

// A 64 x 32 4BPP map of runs and repeats, tiles below 1024.
std::vector<std::uint8_t> SampleMap()
{
    // 64 x 32 cells are 2048 entries of two bytes each.
    std::vector<std::uint8_t> bytes(4096);
    for (std::size_t e = 0; e < 2048; ++e) {
        // One run of seven in five holds tile 3, the other cells count through 300 tiles. The
        // first three columns are flipped, and every 512 cells the palette bank in the top four
        // bits goes up by one. Cell 1030 is tile 130 in bank 2, so 0x2082, stored low byte first
        // as 82 20.
        const unsigned entry = (e / 7 % 5 == 0 ? 3u : e % 300u) | (e % 64 < 3 ? 0x0400u : 0u) | (e / 512) << 12;
        bytes[2 * e] = static_cast<std::uint8_t>(entry);
        bytes[2 * e + 1] = static_cast<std::uint8_t>(entry >> 8);
    }
    return bytes;
}

std::vector<std::uint8_t> Compressed(const std::vector<std::uint8_t>& bytes, CompressionKind kind)
{
    // Any kind but Lz77 is packed as run-length, so None must not be passed. The result is
    // unwrapped without a check, which requires that the compressor accepts the data.
    return *(kind == CompressionKind::Lz77 ? CompressLz77(bytes) : CompressRunLength(bytes));
}

QByteArray AsBytes(const std::vector<std::uint8_t>& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

std::vector<std::uint8_t> FileBytes(const QString& path)
{
    QFile file(path);
    // A failed open is reported but doesn't stop the helper; it returns no bytes, and the caller's
    // comparison fails as well.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return {bytes.begin(), bytes.end()};
}

class CompressedMapTest : public FormTest {
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        OpenTileSet(*form, dialogs, files.png(256, 256));
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on an
        // open tile set.
        ASSERT_FALSE(form->State.TileSetPath.isEmpty());
    }

    void openMap(const QString& path)
    {
        // Old records are cleared so that messages() afterwards holds only what this opening
        // caused. The file must be queued before the action is triggered, because the action asks
        // for it.
        dialogs.clearRecords();
        dialogs.queueFile(path);
        form->mnuOpenTileMap->trigger();
    }

    // Save TileMap As: the opened file stays as it was.
    void saveMap(const QString& path)
    {
        dialogs.clearRecords();
        dialogs.queueFile(path);
        form->mnuSaveTileMapAs->trigger();
    }

    TileSetFixtures files;
};

// A file name with the format it must be recognised as. Two names carry a telling extension; the
// other two end in .raw and .bin, so the content has to decide.
struct CompressedCase {
    const char* name;  // the file's
    CompressionKind kind;
};

class CompressedCaseTest : public CompressedMapTest, public ::testing::WithParamInterface<CompressedCase> {};

TEST_P(CompressedCaseTest, OpensDecompressedAndSavesInTheSameFormat)
{
    const CompressedCase& c = GetParam();
    const std::vector<std::uint8_t> map = SampleMap();
    openMap(files.file(QLatin1String(c.name), AsBytes(Compressed(map, c.kind))));

    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->Map().width(), 64) << "the size guessed from the decompressed length";
    EXPECT_EQ(form->Map().height(), 32);
    EXPECT_EQ(form->Map().bytes(), map);
    EXPECT_EQ(form->MapCompression, c.kind);

    // The target is named .raw in every case, so the format saved can't come from the new name.
    saveMap(files.path(QStringLiteral("saved.raw")));
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(form->statusBar()->currentMessage(), QStringLiteral("TileMap was saved successfully!"));
    const std::vector<std::uint8_t> saved = FileBytes(files.path(QStringLiteral("saved.raw")));
    // The saved file is decompressed and compared with the map, so the test doesn't demand the
    // same packed bytes as in the opened file.
    EXPECT_EQ(DetectCompression(saved), c.kind);
    EXPECT_EQ(Decompress(saved).bytes, map);
}

// The tests are numbered because the file names contain dots and spaces, which GoogleTest doesn't
// allow in test names.
INSTANTIATE_TEST_SUITE_P(Files, CompressedCaseTest,
                         ::testing::Values(CompressedCase{"map.bin.lz", CompressionKind::Lz77},
                                           CompressedCase{"map.RL", CompressionKind::RunLength},
                                           CompressedCase{"lz77 content.raw", CompressionKind::Lz77},
                                           CompressedCase{"run-length content.bin", CompressionKind::RunLength}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(CompressedMapTest, ARawMapOpenedAfterACompressedOneIsSavedRaw)
{
    const std::vector<std::uint8_t> map = SampleMap();
    openMap(files.file(QStringLiteral("first.lz"), AsBytes(Compressed(map, CompressionKind::Lz77))));
    openMap(files.file(QStringLiteral("second.raw"), AsBytes(map)));
    // The compression of the first file must not outlive it, or the raw map would be saved packed.
    EXPECT_EQ(form->MapCompression, CompressionKind::None);
    saveMap(files.path(QStringLiteral("saved.raw")));
    EXPECT_EQ(FileBytes(files.path(QStringLiteral("saved.raw"))), map);
}

TEST_F(CompressedMapTest, AMapClearedByANewTileSetIsSavedRaw)
{
    openMap(files.file(QStringLiteral("first.lz"), AsBytes(Compressed(SampleMap(), CompressionKind::Lz77))));
    OpenTileSet(*form, dialogs, files.png(128, 128));
    EXPECT_EQ(form->MapCompression, CompressionKind::None);
    saveMap(files.path(QStringLiteral("saved.raw")));
    // Opening the tile set leaves an empty map of 64 x 32 cells, saved as 4096 zero bytes with no
    // header.
    EXPECT_EQ(FileBytes(files.path(QStringLiteral("saved.raw"))), std::vector<std::uint8_t>(64 * 32 * 2, 0));
}

TEST_F(CompressedMapTest, ABrokenStreamIsRefusedAndTheMapStays)
{
    const std::vector<std::uint8_t> map = SampleMap();
    std::vector<std::uint8_t> cut = Compressed(map, CompressionKind::Lz77);
    // The header still states the full size, but the last 40 bytes of the stream are gone.
    cut.resize(cut.size() - 40);
    std::vector<std::uint8_t> overrun = Compressed(map, CompressionKind::RunLength);
    // Bytes 1 to 3 of the header hold the unpacked size, low byte first. The true 4096 is 00 10
    // 00; the new value is two bytes less.
    overrun[1] = 0xfe;  // states 4094 bytes: the last run goes past them
    overrun[2] = 0x0f;
    overrun[3] = 0x00;

    struct Broken {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* problem;
    };
    // The third file is a sound raw map, wrong only by its name: .lz promises a compressed file,
    // so it must not be opened as raw.
    const Broken broken[] = {
        {"cut.lz", cut, "The compressed data are cut short: they end before the size their header states."},
        {"overrun.rl", overrun, "The compressed data run past the size their header states."},
        {"plain.lz", map, "The data are not compressed in this format."},
    };
    for (const Broken& file : broken) {
        // Taken before each opening, so each refusal is compared with the map that was there just
        // before it.
        const std::vector<std::uint8_t> before = form->Map().bytes();
        openMap(files.file(QLatin1String(file.name), AsBytes(file.bytes)));
        ASSERT_EQ(dialogs.messages().size(), 1u) << file.name;
        const MessageRequest& message = dialogs.messages()[0];
        EXPECT_EQ(message.text, QStringLiteral("The TileMap file \"%1\" couldn't be decompressed.\n%2")
                                    .arg(QLatin1String(file.name), QLatin1String(file.problem)));
        EXPECT_EQ(message.icon, MsgIcon::Stop);
        EXPECT_EQ(message.buttons, MsgButtons::OK);
        EXPECT_EQ(message.title, QStringLiteral("ERROR"));
        EXPECT_EQ(form->Map().bytes(), before);
    }
}

}  // namespace
}  // namespace quil
