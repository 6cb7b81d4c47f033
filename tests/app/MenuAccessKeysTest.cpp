#include "support/FormTest.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <map>
#include <set>

namespace quil {
namespace {

// The access key of a caption: the character after a single "&".
QChar AccessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// The items whose captions and keys are given, by menu: they keep them.
const std::map<QString, QString> kGivenCaptions = {
    {"mnuFile", "&File"},           {"mnuOpenTileMap", "&Open TileMap"}, {"mnuSaveTileMap", "&Save TileMap"},
    {"mnuOpenTileSet", "Open Tile&Set"}, {"mnuEdit", "&Edit"},          {"mnuChangeMode", "&Mode"},
    {"mnuChangeSize", "TileMap &Size"}, {"mnuEnterSize", "&Enter Size"}, {"mnuPresetSizes", "&Preset Sizes"},
    {"mnuShiftOptions", "&Shift TileMap"}, {"mnuZoom", "&Zoom"},        {"mnuExtraTools", "E&xtra"},
    {"mnuHelp", "&Help"},
};

// The two pairs that are given one key.
const std::set<std::set<QString>> kGivenPairs = {
    {"mnuSaveTileMap", "mnuOpenTileSet"},
    {"mnuChangeSize", "mnuShiftOptions"},
};

std::vector<QMenu*> EveryMenu(const QList<QAction*>& top)
{
    std::vector<QMenu*> menus;
    for (QAction* item : top)
        if (QMenu* menu = item->menu()) {
            menus.push_back(menu);
            for (QMenu* inner : EveryMenu(menu->actions())) menus.push_back(inner);
        }
    return menus;
}

using MenuAccessKeysTest = FormTest;

// Each menu, the menu bar too, and every item in it (also hidden ones,
// which show later): no two share a key but the given pairs.
TEST_F(MenuAccessKeysTest, NoTwoItemsOfAMenuShareAnAccessKey)
{
    std::vector<std::pair<QString, QList<QAction*>>> menus = {{"menu bar", form->menuBar()->actions()}};
    for (QMenu* menu : EveryMenu(form->menuBar()->actions())) menus.push_back({menu->objectName(), menu->actions()});
    for (const auto& [menu, items] : menus) {
        std::map<QChar, QAction*> byKey;
        for (QAction* item : items) {
            if (item->isSeparator()) continue;
            const auto given = kGivenCaptions.find(item->objectName());
            if (given != kGivenCaptions.end()) {
                EXPECT_EQ(item->text(), given->second) << item->objectName().toStdString();
            }
            const QChar key = AccessKey(item->text());
            if (key.isNull()) continue;
            const auto [earlier, first] = byKey.try_emplace(key, item);
            if (first) continue;
            const std::set<QString> pair = {earlier->second->objectName(), item->objectName()};
            EXPECT_TRUE(kGivenPairs.count(pair)) << menu.toStdString() << ": \"" << earlier->second->text().toStdString()
                                                 << "\" and \"" << item->text().toStdString() << "\" share the key "
                                                 << QString(key).toStdString();
        }
    }
}

// At start the keyboard reaches the tile set dialog: Alt+F, then S.
TEST_F(MenuAccessKeysTest, AltFThenSOpensTheTileSetDialog)
{
    form->activateWindow();
    QTest::keyClick(form.get(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->mnuFile->isVisible(); }, 2000));
    QTest::keyClick(form->mnuFile, Qt::Key_S);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.fileRequests().empty(); }, 2000))
        << "the tile set dialog was not asked for";
    EXPECT_TRUE(dialogs.fileRequests()[0].title.contains(QStringLiteral("TileSet"), Qt::CaseInsensitive))
        << dialogs.fileRequests()[0].title.toStdString();
}

}  // namespace
}  // namespace quil
