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

    QSize Shown(const QList<QDockWidget*>& docks)
    {
        for (QDockWidget* dock : SideDocks()) dock->setVisible(docks.contains(dock));
        QTest::qWait(100);
        return form->size();
    }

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
    ASSERT_FALSE(docked.isEmpty());
    for (QDockWidget* dock : docked) {
        SCOPED_TRACE(dock->objectName().toStdString());
        for (QDockWidget* other : docked)
            if (other != dock) EXPECT_TRUE(form->tabifiedDockWidgets(dock).contains(other));
    }
    for (QDockWidget* dock : docks)
        if (dock->isFloating())
            EXPECT_TRUE(form->screen()->availableGeometry().contains(dock->frameGeometry()))
                << dock->objectName().toStdString() << " " << dock->frameGeometry().x() << "," << dock->frameGeometry().y() << " "
                << dock->frameGeometry().width() << "x" << dock->frameGeometry().height();
}

}  // namespace
}  // namespace quil
