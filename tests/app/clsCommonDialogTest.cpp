/*
 * Drives clsCommonDialog with scripted answers in place of real dialogs. A test queues what the
 * user would do, calls ShowOpen or ShowSave, then checks the returned path, the object's own
 * values and the request that reached the dialog layer. Answers have to be queued before the call
 * that uses them, and they are used up in order. One clsCommonDialog object serves a whole fixture
 * test, so its filter index and last opened path carry over from call to call. Two plain tests
 * cover the filter splitting and flag mapping without any dialog.
 */
#include "window/clsCommonDialog.h"

#include "support/ScriptedDialogs.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace quil {
namespace {

const QString MapOpenFilter = QStringLiteral("RAW & TileMap Files (*.raw, *.tmap)|*.raw;*.tmap|All Files (*.*)|*.*");
// Descriptions and patterns alternate between the bars. Counted from 1, entry 2 is the *.tmap one
// and entry 3 is all files, which is what the queued filter numbers below refer to.
const QString MapSaveFilter =
    QStringLiteral("RAW Tilemap File (*.raw)|*.raw|TileMap File (*.tmap)|*.tmap|All Files (*.*)|*.*");

class clsCommonDialogTest : public ::testing::Test {
protected:
    void SetUp() override { installDialogs(&dialogs); }
    // The installed pointer leads to a member of the fixture, so it is taken out here, before that
    // member is destroyed, and no later test can reach it.
    void TearDown() override { installDialogs(nullptr); }

    ScriptedDialogs dialogs;
    clsCommonDialog dialog;
};

struct FilterCase {
    const char* filter;
    std::vector<FileFilter> expected;
};

TEST(clsCommonDialogFilterTest, SplitsDescriptionsAndPatterns)
{
    // The first two cases differ just by the closing bar, which must not add an entry. "Spaced"
    // has a blank before *.b and nothing after its last semicolon: the blank is trimmed and the
    // empty pattern dropped. A description with no pattern after it gives no entry at all.
    const FilterCase cases[] = {
        {"RAW & TileMap Files (*.raw, *.tmap)|*.raw;*.tmap|All Files (*.*)|*.*|",
         {{"RAW & TileMap Files (*.raw, *.tmap)", {"*.raw", "*.tmap"}}, {"All Files (*.*)", {"*.*"}}}},
        {"RAW & TileMap Files (*.raw, *.tmap)|*.raw;*.tmap|All Files (*.*)|*.*",
         {{"RAW & TileMap Files (*.raw, *.tmap)", {"*.raw", "*.tmap"}}, {"All Files (*.*)", {"*.*"}}}},
        {"GameBoy Advance ROM (*.gba)|*.gba", {{"GameBoy Advance ROM (*.gba)", {"*.gba"}}}},
        {"Spaced|*.a; *.b ;", {{"Spaced", {"*.a", "*.b"}}}},
        {"Lonely description", {}},
        {"", {}},
    };
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.filter);
        const std::vector<FileFilter> filters = clsCommonDialog::ParseFilter(QLatin1String(c.filter));
        // This has to stop the test on a mismatch, since the loop below uses one index for both
        // lists.
        ASSERT_EQ(filters.size(), c.expected.size());
        for (std::size_t i = 0; i < filters.size(); ++i) {
            EXPECT_EQ(filters[i].description, c.expected[i].description);
            EXPECT_EQ(filters[i].patterns, c.expected[i].patterns);
        }
    }
}

TEST(clsCommonDialogFlagsTest, MapsTheFlagValues)
{
    EXPECT_EQ(clsCommonDialog::ToDialogOptions(0x1804), unsigned{FileMustExist | PathMustExist | HideReadOnly});
    // 0x1804 and 0x802 have the bit 0x800 in common, as their results have PathMustExist; the 0x2
    // that remains here gives OverwritePrompt.
    EXPECT_EQ(clsCommonDialog::ToDialogOptions(0x802), unsigned{PathMustExist | OverwritePrompt});
    EXPECT_EQ(clsCommonDialog::ToDialogOptions(0), 0u);
    EXPECT_EQ(clsCommonDialog::ToDialogOptions(0x1), 0u) << "values without a meaning here are dropped";
}

TEST_F(clsCommonDialogTest, ShowOpenPassesTheRequestAndReturnsThePath)
{
    QWidget owner;
    // The blanks around the path test the trimming, and 2 is the filter the user switches to,
    // counted from 1.
    dialogs.queueFile(QStringLiteral("  /maps/town.raw  "), 2);
    const QString path = dialog.ShowOpen(&owner, QStringLiteral("Open a TileMap File..."), QString(),
                                         MapOpenFilter, 0x1804);
    EXPECT_EQ(path, QStringLiteral("/maps/town.raw"));
    EXPECT_EQ(dialog.LastOpenedPath(), path);
    EXPECT_EQ(dialog.FilterIndex(), 2);

    ASSERT_EQ(dialogs.fileRequests().size(), 1u);
    const FileDialogRequest& request = dialogs.fileRequests()[0];
    EXPECT_EQ(request.kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(request.owner, &owner);
    EXPECT_EQ(request.title, QStringLiteral("Open a TileMap File..."));
    EXPECT_TRUE(request.initialDirectory.isEmpty());
    EXPECT_EQ(request.filters.size(), 2u);
    // The request was made before the answer came, so it carries the starting filter 1, while
    // FilterIndex() already gives the answered 2.
    EXPECT_EQ(request.selectedFilter, 1);
    EXPECT_EQ(request.options, unsigned{FileMustExist | PathMustExist | HideReadOnly});
}

TEST_F(clsCommonDialogTest, CancelGivesEmptyTextAndKeepsTheObjectsValues)
{
    dialogs.queueCancel();
    dialogs.queueCancel();
    EXPECT_TRUE(dialog.ShowOpen(nullptr, QStringLiteral("t"), QString(), MapOpenFilter, 0x1804).isEmpty());
    EXPECT_TRUE(dialog.ShowSave(nullptr, QStringLiteral("t"), QString(), QString(), MapSaveFilter, 0x802).isEmpty());
    // An index of 0 means that no dialog has been answered yet; a cancel must not turn it into 1,
    // even though a request preselects filter 1.
    EXPECT_EQ(dialog.FilterIndex(), 0);
    EXPECT_TRUE(dialog.LastOpenedPath().isEmpty());

    // One successful open gives the object values to lose, and the cancel after it must leave both
    // in place.
    dialogs.queueFile(QStringLiteral("/a/first.raw"), 1);
    dialogs.queueCancel();
    dialog.ShowOpen(nullptr, QStringLiteral("t"), QString(), MapOpenFilter, 0x1804);
    EXPECT_TRUE(dialog.ShowOpen(nullptr, QStringLiteral("t"), QString(), MapOpenFilter, 0x1804).isEmpty());
    EXPECT_EQ(dialog.LastOpenedPath(), QStringLiteral("/a/first.raw"));
    EXPECT_EQ(dialog.FilterIndex(), 1);
    // The caller passed no folder, so "/a" can only come from the remembered "/a/first.raw".
    EXPECT_EQ(dialogs.fileRequests().back().initialDirectory, QStringLiteral("/a"))
        << "a second open starts where the first one ended";
}

TEST_F(clsCommonDialogTest, SaveAddsTheChosenFiltersExtensionAndASecondSaveSelectsIt)
{
    // The first request goes out with filter 1 and therefore the suffix "raw". Its answer picks
    // filter 2, so the second request starts at 2 with "tmap".
    dialogs.queueFile(QStringLiteral("/maps/town.tmap"), 2);
    dialogs.queueFile(QStringLiteral("/other/town.tmap"), 2);
    EXPECT_EQ(dialog.ShowSave(nullptr, QStringLiteral("Save TileMap File As..."), QString(), QString(),
                              MapSaveFilter, 0x802),
              QStringLiteral("/maps/town.tmap"));
    EXPECT_EQ(dialog.FilterIndex(), 2);
    dialog.ShowSave(nullptr, QStringLiteral("Save TileMap File As..."), QString(), QString(), MapSaveFilter, 0x802);

    ASSERT_EQ(dialogs.fileRequests().size(), 2u);
    const FileDialogRequest& first = dialogs.fileRequests()[0];
    EXPECT_EQ(first.kind, FileDialogRequest::Kind::Save);
    EXPECT_EQ(first.selectedFilter, 1);
    EXPECT_EQ(first.defaultSuffix, QStringLiteral("raw"));
    EXPECT_EQ(first.options, unsigned{PathMustExist | OverwritePrompt});
    const FileDialogRequest& second = dialogs.fileRequests()[1];
    EXPECT_EQ(second.selectedFilter, 2);
    EXPECT_EQ(second.defaultSuffix, QStringLiteral("tmap"));
    EXPECT_TRUE(dialog.LastOpenedPath().isEmpty()) << "saving leaves the open path alone";
}

TEST_F(clsCommonDialogTest, AllFilesFilterAddsNoExtension)
{
    dialogs.queueFile(QStringLiteral("/maps/town"), 3);
    // The second save is there for its request, the one that shows what choosing filter 3 left
    // behind; its answer doesn't matter.
    dialogs.queueCancel();
    dialog.ShowSave(nullptr, QStringLiteral("s"), QString(), QString(), MapSaveFilter, 0x802);
    dialog.ShowSave(nullptr, QStringLiteral("s"), QString(), QString(), MapSaveFilter, 0x802);
    EXPECT_EQ(dialogs.fileRequests()[1].selectedFilter, 3);
    EXPECT_TRUE(dialogs.fileRequests()[1].defaultSuffix.isEmpty());
}

TEST_F(clsCommonDialogTest, PathsComeBackWholeCutAtANulAndTrimmed)
{
    // The path has 1 + 600 + 1 + 300 + 4 = 906 characters, far beyond the 260 of Windows'
    // MAX_PATH, so a buffer of that size would cut it.
    const QString longPath = QStringLiteral("/") + QString(600, QLatin1Char('d')) + QStringLiteral("/") +
                             QString(300, QLatin1Char('f')) + QStringLiteral(".raw");
    dialogs.queueFile(longPath, 1);
    dialogs.queueFile(longPath, 1);
    dialogs.queueFile(QStringLiteral("/maps/a.raw") + QChar(u'\0') + QStringLiteral("junk"), 1);
    // Blanks alone are trimmed to an empty path, which counts like a cancel: the last opened path
    // below is still the one from the answer before.
    dialogs.queueFile(QStringLiteral("   "), 1);
    EXPECT_EQ(dialog.ShowOpen(nullptr, QStringLiteral("o"), QString(), MapOpenFilter, 0x1804), longPath);
    EXPECT_EQ(dialog.ShowSave(nullptr, QStringLiteral("s"), QString(), QString(), MapSaveFilter, 0x802), longPath);
    EXPECT_EQ(dialog.ShowOpen(nullptr, QStringLiteral("o"), QString(), MapOpenFilter, 0x1804),
              QStringLiteral("/maps/a.raw"));
    EXPECT_TRUE(dialog.ShowOpen(nullptr, QStringLiteral("o"), QString(), MapOpenFilter, 0x1804).isEmpty());
    EXPECT_EQ(dialog.LastOpenedPath(), QStringLiteral("/maps/a.raw"));
}

TEST_F(clsCommonDialogTest, SaveProposesTheGivenNameAndFolder)
{
    dialogs.queueCancel();
    dialog.ShowSave(nullptr, QStringLiteral("s"), QStringLiteral("map.raw"), QStringLiteral("/maps"),
                    MapSaveFilter, 0x802);
    EXPECT_EQ(dialogs.fileRequests()[0].fileName, QStringLiteral("map.raw"));
    EXPECT_EQ(dialogs.fileRequests()[0].initialDirectory, QStringLiteral("/maps"));
}

}  // namespace
}  // namespace quil
