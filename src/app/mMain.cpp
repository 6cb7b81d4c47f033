#include "app/mMain.h"

#include "window/AppTitle.h"
#include "app/CommandLine.h"
#include "app/CommandLineOpening.h"
#include "app/frmMain.h"
#include "cli/CommandRunner.h"
#include "cli/CommandWords.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>

namespace quil {

namespace {

void NameApplication()
{
    QApplication::setOrganizationName(AppShortName);
    QApplication::setApplicationName(AppShortName);
    QApplication::setApplicationVersion(QStringLiteral(QUIL_VERSION));
    // The window's class on X11 is the application name, which the desktop
    // entry's StartupWMClass repeats; Wayland takes the entry's name itself.
    QApplication::setDesktopFileName(AppDesktopId);
}

// The command line as read without a display: the application object
// lives only for the reading.
CommandLine ReadEarly(int& argc, char* argv[])
{
    const QCoreApplication reader(argc, argv);
    return ParseCommandLine(QCoreApplication::arguments());
}

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

void InitCommonControls()
{
    NameApplication();
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
}

int Main(int argc, char* argv[])
{
    // "quil import ..." and its siblings run headless, before any toolkit start.
    if (argc > 1 && IsCommandWord(argv[1])) return RunCommandLineTool(argc, argv);
    // --help and --version are answered before the toolkit starts, so they
    // need no display.
    NameApplication();
    if (const CommandLine early = ReadEarly(argc, argv); early.action == CommandLine::Action::Print) {
        Print(stdout, early.text);
        return 0;
    }

    QApplication application(argc, argv);
    InitCommonControls();
    // Read again without the toolkit's own options, which it has taken out.
    const CommandLine commandLine = ParseCommandLine(QCoreApplication::arguments());
    if (commandLine.action != CommandLine::Action::Run) {
        const bool printed = commandLine.action == CommandLine::Action::Print;
        Print(printed ? stdout : stderr, commandLine.text);
        return printed ? 0 : 1;
    }
    frmMain window;
    window.show();
    // Once the window is up, so its messages have it as their owner on screen.
    QTimer::singleShot(0, &window, [&window, &commandLine] {
        OpenCommandLine(window, commandLine);
    });
    return QApplication::exec();
}

}  // namespace quil
