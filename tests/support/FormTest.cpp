#include "support/FormTest.h"

#include <QSettings>
#include <QTest>

namespace quil {

void FormTest::SetUp()
{
    installDialogs(&dialogs);
    // Every window starts from the defaults.
    QSettings().clear();
    restartWindow();
}

void FormTest::restartWindow()
{
    form.reset();
    form = std::make_unique<frmMain>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void FormTest::TearDown()
{
    form.reset();
    installDialogs(nullptr);
}

}  // namespace quil
