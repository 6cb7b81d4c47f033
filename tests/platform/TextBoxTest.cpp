/*
 * Checks a TextBox inside an active window by typing into it with QTest. A key that types
 * something, or Backspace, passes its code to the keyPress function, whose answer decides what
 * reaches the text. The changed and lostFocus signals, and the shortcuts shared with the window,
 * are tested around that path. The fixture's second box is there to take the focus away, and its
 * Exit action competes for Ctrl+X.
 */
#include "platform/TextBox.h"

#include <QAction>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace quil {
namespace {

class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        box = new TextBox(&window);
        other = new TextBox(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        exitItem = new QAction(QStringLiteral("Exit"), &window);
        exitItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
        window.addAction(exitItem);
        window.show();
        window.activateWindow();
        // Focus and shortcuts work only in the active window, so the tests cannot begin before
        // this holds.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        box->setFocus(Qt::OtherFocusReason);
    }

    QWidget window;
    // Both boxes and the action are children of window, which deletes them.
    TextBox* box = nullptr;
    TextBox* other = nullptr;
    QAction* exitItem = nullptr;
};

TEST_F(TextBoxTest, KeyFilterLetsThroughReplacesOrDiscards)
{
    std::vector<int> seen;
    // The answer is the code to type: the same code lets the key through, another one replaces it,
    // and 0 discards it. Typing 1x2a therefore gives 127: x is dropped and a becomes 7.
    box->keyPress = [&seen](int code) {
        seen.push_back(code);
        if (code >= '0' && code <= '9') {
            return code;
        }
        return code == 'a' ? static_cast<int>('7') : 0;
    };
    QTest::keyClicks(box, QStringLiteral("1x2a"));
    EXPECT_EQ(box->text(), QStringLiteral("127"));
    EXPECT_EQ(seen, (std::vector<int>{'1', 'x', '2', 'a'}));

    seen.clear();
    QTest::keyClick(box, Qt::Key_Backspace);
    // Backspace reaches the filter as code 8, and since the filter answers 0 the text stays whole.
    EXPECT_EQ(seen, std::vector<int>{8});
    EXPECT_EQ(box->text(), QStringLiteral("127")) << "a discarded backspace deletes nothing";

    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Home);
    EXPECT_EQ(seen, std::vector<int>{8}) << "keys that type nothing are not filtered";
    EXPECT_EQ(box->cursorPosition(), 0);
}

TEST_F(TextBoxTest, BackspacePassesWhenTheFilterAllowsIt)
{
    box->setText(QStringLiteral("42"));
    box->keyPress = [](int code) { return code; };
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("4"));
}

TEST_F(TextBoxTest, ChangedFiresForCodeAndUserButOnlyOnAChange)
{
    QSignalSpy changed(box, &TextBox::changed);
    box->setText(QStringLiteral("12"));
    EXPECT_EQ(changed.count(), 1);
    box->setText(QStringLiteral("12"));
    EXPECT_EQ(changed.count(), 1);
    QTest::keyClick(box, Qt::Key_3);
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(TextBoxTest, LostFocusFiresWhenAnotherControlTakesTheFocus)
{
    QSignalSpy lost(box, &TextBox::lostFocus);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lost.count(), 1);
}

TEST_F(TextBoxTest, CtrlXReachesTheWindowShortcutInsteadOfCutting)
{
    QSignalSpy exits(exitItem, &QAction::triggered);
    box->setText(QStringLiteral("123"));
    // With the text selected, a cut would empty the box, so the unchanged text proves that the key
    // went to the window only.
    box->selectAll();
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(exits.count(), 1);
    EXPECT_EQ(box->text(), QStringLiteral("123"));
}

// Ctrl+Z is the box's own undo, also under a filter that takes digits only.
TEST_F(TextBoxTest, CtrlZUndoesTheTypingPastTheKeyFilter)
{
    // This filter answers 0 for anything but a digit, so undo works only if Ctrl+Z is not
    // discarded by it.
    box->keyPress = [](int code) { return code >= '0' && code <= '9' ? code : 0; };
    box->setText(QStringLiteral("30"));
    box->selectAll();
    // Typing over the selection replaces 30 as a whole, and one undo must bring both digits back.
    QTest::keyClicks(box, QStringLiteral("4"));
    ASSERT_EQ(box->text(), QStringLiteral("4"));
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QStringLiteral("30"));
}

}  // namespace
}  // namespace quil
