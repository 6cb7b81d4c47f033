/*
 * Checks a ScrollBar whose values run from 0 down to a far end of zero or less, while the Qt bar
 * inside it, reached through bar(), runs upwards. Values set by code and steps made on the inner
 * bar must both end in value() and in one changed signal for each real change.
 */
#include "platform/ScrollBar.h"

#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace quil {
namespace {

TEST(ScrollBarTest, RunsFromZeroDownToTheFarEnd)
{
    ScrollBar bar(Qt::Horizontal);
    QSignalSpy changed(&bar, &ScrollBar::changed);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(bar.farEnd(), 0);

    bar.setFarEnd(-5);
    EXPECT_EQ(bar.farEnd(), -5);
    EXPECT_EQ(changed.count(), 0);

    bar.setValue(-3);
    EXPECT_EQ(bar.value(), -3);
    EXPECT_EQ(changed.count(), 1);
    bar.setValue(-3);
    EXPECT_EQ(changed.count(), 1) << "setting the same value is no change";

    bar.setValue(-9);
    EXPECT_EQ(bar.value(), -5) << "kept within the range";
    bar.setValue(4);
    EXPECT_EQ(bar.value(), 0);
}

TEST(ScrollBarTest, ThumbMovesTowardsTheEndAsTheValueFalls)
{
    ScrollBar bar(Qt::Vertical);
    bar.setFarEnd(-4);
    bar.setValue(-4);
    // The lowest value is the inner bar's maximum, so the sign is turned between the two.
    EXPECT_EQ(bar.bar()->value(), bar.bar()->maximum());

    // One arrow step of the user towards the end lowers the value by one.
    bar.setValue(-1);
    QSignalSpy changed(&bar, &ScrollBar::changed);
    bar.bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar.value(), -2);
    // A page step moves by one as well, from -2 to -3.
    bar.bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar.value(), -3);
    EXPECT_EQ(changed.count(), 2);
}

TEST(ScrollBarTest, NarrowingTheRangeBringsTheValueInAndFiresChanged)
{
    ScrollBar bar(Qt::Horizontal);
    bar.setFarEnd(-6);
    bar.setValue(-6);
    QSignalSpy changed(&bar, &ScrollBar::changed);

    // The value -6 no longer fits and is pulled to -2, with a single signal.
    bar.setFarEnd(-2);
    EXPECT_EQ(bar.value(), -2);
    EXPECT_EQ(changed.count(), 1);

    bar.setFarEnd(-8);
    EXPECT_EQ(bar.value(), -2) << "widening keeps the position";
    bar.setFarEnd(0);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_EQ(changed.count(), 2);
}

}  // namespace
}  // namespace quil
