#include "support/FormTest.h"

#include <QSettings>
#include <QTest>

namespace quil {

void FormTest::SetUp()
{
    installDialogs(&dialogs);
    // Every window starts from the defaults, whatever an earlier test chose.
    QSettings().clear();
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
