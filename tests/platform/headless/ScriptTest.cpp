/*
 * Feeds script texts to ParseScript and checks the command list or the error message that comes
 * back. A good text gives one command for each line that is neither blank nor a comment, holding
 * the fields its kind uses; a bad one gives a failed result that names the line and the expected
 * form. The texts are strings in memory, so the parser is tested without a script file or a
 * running app.
 */
#include <gtest/gtest.h>

#include "platform/headless/Script.h"

namespace platform {
namespace {

using Kind = ScriptCommandKind;

// The indexes below count commands and not lines: the comment and the blank line give none, so 17
// lines make 15 commands.
TEST(ScriptTest, ReadsEveryCommandWithItsArguments) {
    const auto script = ParseScript(
        "# a comment\n"
        "\n"
        "wait 0.5\n"
        "tap HandleStart\n"
        "longpress imageSticker 1.25\n"
        "drag 10 20 30.5 40 0.25\n"
        "pinch 540 960 2 1\n"
        "twist 540 960 -45 0.5\n"
        "touch move 3 7 8\n"
        "pick /tmp/a photo.jpg\n"
        "screenshot out.png\n"
        "expect-active TalkButton\n"
        "expect-inactive aboutButton\n"
        "expect-log  demo button clicked \n"
        "quit\n"
        "check-layout\n"
        "check-layout 126\n");
    ASSERT_TRUE(script.Ok()) << script.ErrorMessage();
    const auto& c = script->commands;
    // Must stop the test on a wrong count, since the checks below index up to c[14].
    ASSERT_EQ(c.size(), 15u);

    EXPECT_EQ(c[0].kind, Kind::Wait);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_FLOAT_EQ(c[0].seconds, 0.5f);
    EXPECT_EQ(c[1].kind, Kind::Tap);
    EXPECT_EQ(c[1].text, "HandleStart");
    EXPECT_EQ(c[2].kind, Kind::LongPress);
    EXPECT_EQ(c[2].text, "imageSticker");
    EXPECT_FLOAT_EQ(c[2].seconds, 1.25f);
    EXPECT_EQ(c[3].kind, Kind::Drag);
    EXPECT_EQ(c[3].from, (engine::Vector2{10, 20}));
    EXPECT_EQ(c[3].to, (engine::Vector2{30.5f, 40}));
    EXPECT_FLOAT_EQ(c[3].seconds, 0.25f);
    EXPECT_EQ(c[4].kind, Kind::Pinch);
    // A pinch has one point, kept in from, and its factor goes to amount; twist puts its degrees
    // there.
    EXPECT_EQ(c[4].from, (engine::Vector2{540, 960}));
    EXPECT_FLOAT_EQ(c[4].amount, 2.0f);
    EXPECT_EQ(c[5].kind, Kind::Twist);
    EXPECT_FLOAT_EQ(c[5].amount, -45.0f);
    EXPECT_FLOAT_EQ(c[5].seconds, 0.5f);
    EXPECT_EQ(c[6].kind, Kind::Touch);
    EXPECT_EQ(c[6].action, ScriptTouchAction::Move);
    EXPECT_EQ(c[6].touchId, 3);
    EXPECT_EQ(c[6].from, (engine::Vector2{7, 8}));
    EXPECT_EQ(c[7].text, "/tmp/a photo.jpg");  // the rest of the line, blanks kept inside
    EXPECT_EQ(c[8].text, "out.png");
    EXPECT_EQ(c[9].kind, Kind::ExpectActive);
    EXPECT_EQ(c[10].kind, Kind::ExpectInactive);
    EXPECT_EQ(c[11].text, "demo button clicked");
    // source is the line with its outer blanks cut, so the double blank after the command word
    // stays, while text loses it.
    EXPECT_EQ(c[11].source, "expect-log  demo button clicked");
    EXPECT_EQ(c[12].kind, Kind::Quit);
    EXPECT_EQ(c[12].line, 15);
    EXPECT_EQ(c[13].kind, Kind::CheckLayout);
    // The side is optional; left out, amount reads 0.
    EXPECT_EQ(c[13].amount, 0.0f);
    EXPECT_EQ(c[14].kind, Kind::CheckLayout);
    EXPECT_FLOAT_EQ(c[14].amount, 126.0f);
}

// The carriage return must be dropped before the arguments are read, or "1\r" would be refused as
// a number just as "1s" is below.
TEST(ScriptTest, AcceptsWindowsLineEndsAndNoFinalNewline) {
    const auto script = ParseScript("wait 1\r\ntap A");
    ASSERT_TRUE(script.Ok()) << script.ErrorMessage();
    ASSERT_EQ(script->commands.size(), 2u);
    EXPECT_EQ(script->commands[1].text, "A");
    EXPECT_EQ(script->commands[1].line, 2);
}

TEST(ScriptTest, ReportsTheFirstBadLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", "script:2: unknown command 'jump'"},
        {"wait\n", "script:1: expected 'wait SECONDS'"},
        {"wait -1\n", "script:1: expected 'wait SECONDS'"},
        {"wait 1s\n", "script:1: expected 'wait SECONDS'"},
        {"tap\n", "script:1: expected 'tap NAME'"},
        {"tap a b\n", "script:1: expected 'tap NAME'"},
        {"longpress a\n", "script:1: expected 'longpress NAME SECONDS'"},
        {"# c\ndrag 1 2 3 4\n", "script:2: expected 'drag X1 Y1 X2 Y2 SECONDS'"},
        {"drag 1 2 3 x 1\n", "script:1: expected 'drag X1 Y1 X2 Y2 SECONDS'"},
        {"pinch 1 2 0 1\n", "script:1: expected 'pinch X Y FACTOR SECONDS'"},
        {"twist 1 2 3\n", "script:1: expected 'twist X Y DEGREES SECONDS'"},
        {"touch press 1 2 3\n", "script:1: expected 'touch down|move|up ID X Y'"},
        {"touch down 1.5 2 3\n", "script:1: expected 'touch down|move|up ID X Y'"},
        {"pick\n", "script:1: expected 'pick FILE'"},
        {"expect-log   \n", "script:1: expected 'expect-log TEXT'"},
        {"quit now\n", "script:1: expected 'quit'"},
        {"check-layout -1\n", "script:1: expected 'check-layout [MIN_SIDE]'"},
        {"check-layout 1 2\n", "script:1: expected 'check-layout [MIN_SIDE]'"},
    };
    for (const Case& c : cases) {
        const auto script = ParseScript(c.text);
        // Stops on a parse that succeeded, because the next check reads the error message.
        ASSERT_FALSE(script.Ok()) << c.text;
        EXPECT_EQ(script.ErrorMessage(), c.error) << c.text;
    }
}

TEST(ScriptTest, EmptyTextIsAnEmptyScript) {
    // Form feeds and vertical tabs are blanks too (a fuzzer's line of them read past a list).
    const auto script = ParseScript("# nothing\n\n\f\r\n \v\t\n");
    // A text without commands is a success with an empty list, not an error.
    ASSERT_TRUE(script.Ok());
    EXPECT_TRUE(script->commands.empty());
}

}  // namespace
}  // namespace platform
