/*
 * Checks the state a newly loaded form has before anything is done to it: its captions, its 4BPP
 * mode and no message shown.
 */
#include "support/FormTest.h"

#include "window/AppTitle.h"

namespace quil {
namespace {

using WindowLoadTest = FormTest;

TEST_F(WindowLoadTest, SetsCaptionBaseCaptionAndSkipsTheFirstClearConfirmation)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUIL [4BPP Mode] - Public ALPHA"));
    EXPECT_EQ(form->State.BaseCaption, form->windowTitle());
    EXPECT_TRUE(form->State.SkipClearConfirm);
    EXPECT_TRUE(form->Is4BPP());
    EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace quil
