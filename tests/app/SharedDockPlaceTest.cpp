/*
 * Shows the dock windows beside the map alone and together, and checks that they share one tabbed
 * place, keep the window on its screen and come to the front when asked for. Results depend on the
 * real screen: docks may float where it is narrow, so the tests sort docked from floating ones
 * before judging them. Layout changes take effect through the event loop, which is why sizes and
 * visibility are read after short waits.
 */
#include "support/FormTest.h"

#include <QDockWidget>
#include <QLayout>
#include <QScreen>
#include <QTest>

#include <algorithm>

namespace quil {
namespace {

class SharedDockPlaceTest : public FormTest {
protected:
    // A dock that isn't found fails the test but is left out of the list, so callers get no null
    // pointers; they check the count instead.
    QList<QDockWidget*> SideDocks() const
    {
        QList<QDockWidget*> docks;
        for (const char* name : {"dckPalette", "dckLayers", "dckTileEditor", "dckRom"}) {
            auto* dock = form->findChild<QDockWidget*>(QLatin1String(name));
            EXPECT_NE(dock, nullptr) << name;
            if (dock != nullptr) docks << dock;
        }
        return docks;
    }

    // Shows exactly the given docks and hides the other side docks, then gives the layout time to
    // settle before the window is measured.
    QSize Shown(const QList<QDockWidget*>& docks)
    {
        for (QDockWidget* dock : SideDocks()) dock->setVisible(docks.contains(dock));
        QTest::qWait(100);
        return form->size();
    }

    // Counts the title bar and borders as part of the window, and leaves out screen space reserved
    // for things such as a taskbar.
    bool OnScreen() const { return form->screen()->availableGeometry().contains(form->frameGeometry()); }
};

// The docks beside the map share one place as tabs: showing them all asks
// for no more room than the largest alone, and the window stays on its
// screen, a dock too wide for it beside the map floating instead.
TEST_F(SharedDockPlaceTest, TheSideDocksShareOnePlaceOnTheScreen)
{
    const QList<QDockWidget*> docks = SideDocks();
    ASSERT_EQ(docks.size(), 4);
    for (QDockWidget* dock : docks) EXPECT_EQ(form->dockWidgetArea(dock), Qt::RightDockWidgetArea);
    QSize largest = form->size();
    for (QDockWidget* dock : docks) {
        SCOPED_TRACE(dock->objectName().toStdString());
        // Width and height grow separately: 600 x 500 and 650 x 450 give 650 x 500.
        largest = largest.expandedTo(Shown({dock}));
        EXPECT_TRUE(OnScreen());
    }
    const QSize all = Shown(docks);
    EXPECT_LE(all.width(), largest.width());
    EXPECT_LE(all.height(), largest.height());
    EXPECT_TRUE(OnScreen());
    QList<QDockWidget*> docked;
    for (QDockWidget* dock : docks)
        if (!dock->isFloating()) docked << dock;
    // With every dock floating, the loop below would pass without checking anything.
    ASSERT_FALSE(docked.isEmpty());
    for (QDockWidget* dock : docked) {
        SCOPED_TRACE(dock->objectName().toStdString());
        for (QDockWidget* other : docked) {
            if (other != dock) {
                EXPECT_TRUE(form->tabifiedDockWidgets(dock).contains(other));
            }
        }
    }
    for (QDockWidget* dock : docks) {
        if (!dock->isFloating()) continue;
        EXPECT_TRUE(form->screen()->availableGeometry().contains(dock->frameGeometry()))
            << dock->objectName().toStdString() << " " << dock->frameGeometry().x() << "," << dock->frameGeometry().y() << " "
            << dock->frameGeometry().width() << "x" << dock->frameGeometry().height();
    }
}

// A dock asked for comes to the front of the tabs it shares.
TEST_F(SharedDockPlaceTest, ADockAskedForComesToTheFront)
{
    auto* palette = form->findChild<QDockWidget*>(QStringLiteral("dckPalette"));
    auto* layers = form->findChild<QDockWidget*>(QStringLiteral("dckLayers"));
    // A dock behind another tab still counts as open, but no part of it can be seen, so its
    // visible region is empty.
    const auto inFront = [&](QDockWidget* dock) {
        QTest::qWait(50);
        return !dock->visibleRegion().isEmpty();
    };
    // Until the window is exposed on the screen, visible regions say nothing about tab order.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->mnuLayersWindow->trigger();
    form->mnuPaletteWindow->trigger();
    QTest::qWait(50);
    if (palette->isFloating() || layers->isFloating())
        GTEST_SKIP() << "the screen is too narrow for the docks beside the map";
    EXPECT_TRUE(inFront(palette));
    EXPECT_FALSE(inFront(layers)) << "behind the palette's tab";
    form->mnuLayersWindow->trigger();
    form->mnuLayersWindow->trigger();
    EXPECT_TRUE(inFront(layers));
    EXPECT_FALSE(inFront(palette));
}

}  // namespace
}  // namespace quil
