/*
 * Drives the window's shell commands: ending the program, choosing a zoom and opening the About
 * window. Endings are tested inside a real event loop with a time limit, since quitting has no
 * effect on a loop that is not running. Closing by the user and closing from code take different
 * routes here, and the About tests rely on that difference.
 */
#include "support/FormTest.h"

#include "app/SetEditorEnabled.h"
#include "app/frmAbout.h"
#include "platform/TextBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace quil {
namespace {

using ShellCommandsTest = FormTest;

// Runs the application's event loop until the program ends, with the given
// step started inside it; false when it did not end within five seconds.
bool programEndsAfter(const std::function<void()>& step)
{
    // Queued, so it runs only once exec() has started the loop it is meant to end.
    QTimer::singleShot(0, step);
    QTimer guard;
    guard.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&guard, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        // The non-zero code ends the loop if the step did not; the flag marks the run as failed.
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    const int code = QApplication::exec();
    return !timedOut && code == 0;
}

// A close as the window system delivers it (close box, Alt+F4).
void closeByUser(QWidget* window)
{
    // Sent to the native window and not to the widget, so the window must have been shown before.
    QCloseEvent close;
    QApplication::sendEvent(window->windowHandle(), &close);
}

// The shortcut must win over the text box's own cut. All text is selected first, so a cut would
// leave the box empty instead of "0".
TEST_F(ShellCommandsTest, CtrlXInATextBoxEndsTheProgram)
{
    SetEditorEnabled(*form, true);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->txtExtraBytes->setFocus();
    form->txtExtraBytes->selectAll();

    EXPECT_TRUE(programEndsAfter([this] {
        QTest::keyClick(form->txtExtraBytes, Qt::Key_X, Qt::ControlModifier);
    }));
    EXPECT_EQ(form->txtExtraBytes->text(), QStringLiteral("0")) << "nothing was cut";
    EXPECT_FALSE(form->isVisible());
}

// The map is filled directly in the state, and neither way out may bring up a message.
TEST_F(ShellCommandsTest, ExitAndClosingEndTheProgramWithoutAQuestion)
{
    form->State.TileMapBytes().assign(1200, 0x11);
    EXPECT_TRUE(programEndsAfter([this] { form->mnuExit->trigger(); }));
    EXPECT_FALSE(form->isVisible());

    // The first ending hid the window, so it has to be on screen again before it can be closed.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_TRUE(programEndsAfter([this] { closeByUser(form.get()); }));
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(dialogs.messages().empty());
}

// The items work as a choice of one, and the index in the state follows the item chosen.
TEST_F(ShellCommandsTest, ZoomChecksTheChosenItemOnly)
{
    form->mnuZoomSet[2]->trigger();
    EXPECT_FALSE(form->mnuZoomSet[1]->isChecked());
    EXPECT_TRUE(form->mnuZoomSet[2]->isChecked());
    EXPECT_EQ(form->State.ZoomIndex, 2);

    form->mnuZoomSet[1]->trigger();
    // Triggered twice on purpose: a plain checkable item would lose its mark the second time.
    form->mnuZoomSet[1]->trigger();
    EXPECT_TRUE(form->mnuZoomSet[1]->isChecked()) << "choosing a checked item keeps its mark";
    EXPECT_FALSE(form->mnuZoomSet[2]->isChecked());
    EXPECT_EQ(form->State.ZoomIndex, 1);
}

// While About is open the main window refuses to close; closing About as the user does enables it
// again, with its caption unchanged.
TEST_F(ShellCommandsTest, AboutDisablesTheWindowUntilTheUserClosesIt)
{
    const QString caption = form->windowTitle();
    form->mnuAbout->trigger();
    ASSERT_NE(form->About, nullptr);
    frmAbout* about = form->About;
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About"));
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    const QStringList lines = about->lblInfo->text().split(QLatin1Char('\n'));
    EXPECT_EQ(lines, (QStringList{
                         "",
                         "BIG thanks to Corvane on this one! ^^",
                         "",
                         "This the second ALPHA release, so report every bug you find!",
                         "",
                         "",
                         "Yes.. this is a very stupid About-screen.. I know =D But it's just an ALPHA you know!",
                     }));

    closeByUser(form.get());
    EXPECT_TRUE(form->isVisible()) << "a disabled window cannot be closed";

    closeByUser(about);
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(form->windowTitle(), caption);
    QTest::qWait(0);
    // Deferred deletion waits for the event loop, so it is forced here. After this line the local
    // pointer to the About window is no longer valid.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form->About, nullptr) << "the next About starts afresh";
}

// Calling close() directly skips the user's route, and with it the step that enables the main
// window.
TEST_F(ShellCommandsTest, AboutClosedByCodeLeavesTheWindowDisabled)
{
    form->mnuAbout->trigger();
    ASSERT_NE(form->About, nullptr);
    form->About->close();
    EXPECT_FALSE(form->isEnabled());
}

}  // namespace
}  // namespace quil
