#pragma once

#include "app/frmMain.h"
#include "support/ScriptedDialogs.h"

#include <QAction>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace quil {

// Fixture of the window tests: installs ScriptedDialogs, clears the test
// settings store, builds a fresh main window (shown, on the offscreen
// platform) and removes both after the test.
//
//   TEST_F(FormTest, SomeBehaviour) {
//       dialogs.queueFile(path);
//       form->mnuOpenTileSet->trigger();
//       EXPECT_TRUE(dialogs.messages().empty());
//   }
class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window's control or menu item of that objectName (nullptr if none).
    template <typename T>
    T* child(const QString& name) const
    {
        return form->findChild<T*>(name);
    }
    QAction* action(const QString& name) const { return child<QAction>(name); }

    ScriptedDialogs dialogs;
    std::unique_ptr<frmMain> form;
};

}  // namespace quil
