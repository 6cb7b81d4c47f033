// main() of the GUI test executables: the tests run inside a QApplication on
// the offscreen platform unless the environment names another, and settings
// go to a test location, never to the user's own. Each test process has a
// store of its own, so tests running side by side cannot see each other's
// settings.
#include "app/mMain.h"

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    const QTemporaryDir settingsFolder(QStandardPaths::writableLocation(QStandardPaths::TempLocation) +
                                       QStringLiteral("/quil-settings-XXXXXX"));
    if (!settingsFolder.isValid()) {
        return 1;
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    quil::InitCommonControls();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
