/*
 * Feeds a small dialog script to the parser and checks which rows become dialogs and how their
 * fields are split. Good and malformed rows are mixed in one text, so the test also shows that a
 * bad row does not stop the ones after it.
 */
#include "modelhouse/walkthrough/NpcDialogController.h"

#include <gmock/gmock.h>

namespace plinth::modelhouse {
namespace {

using namespace testing;

TEST(NpcDialog, ReadsKeysCommandsAndValuesAndSkipsWhatIsNoLine) {
    const std::vector<Dialog> dialogs = NpcDialogController::GenerateDialogSet("1,text,\"Hello, there\"\r\n"
                                                                               "alone\n"
                                                                               "3,Selector,a question,4\n"
                                                                               "x,go,1\n"
                                                                               "5,GO,1\n"
                                                                               "6,say,first,,second\n");
    // Six rows go in and four come out: "alone" has no command and "x" is no number for a key.
    ASSERT_THAT(dialogs, SizeIs(4));
    EXPECT_EQ(dialogs[0].Key, 1);
    EXPECT_EQ(dialogs[0].command, Dialog::Command::Text);
    // The comma between quotes does not split the value. The quotes themselves stay, and the
    // carriage return at the row's end does not.
    EXPECT_THAT(dialogs[0].Value, ElementsAre("\"Hello, there\""));
    EXPECT_EQ(dialogs[1].Key, 3);
    EXPECT_EQ(dialogs[1].command, Dialog::Command::Selector);
    EXPECT_THAT(dialogs[1].Value, ElementsAre("a question", "4"));
    // Written "GO" in the script: commands match in any of the cases used here, lower, capitalised
    // or upper.
    EXPECT_EQ(dialogs[2].command, Dialog::Command::Go);
    // The empty field between the two commas is dropped, not kept as an empty value.
    EXPECT_THAT(dialogs[3].Value, ElementsAre("first", "second"));
}

}  // namespace
}  // namespace plinth::modelhouse
