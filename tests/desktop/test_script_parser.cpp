// The headless runner's script parser: what each line becomes, and the lines it refuses, with
// their line numbers, before anything runs.

#include <gtest/gtest.h>

#include "Classes/shell/host_callbacks.h"
#include "desktop/script.h"

namespace {

using tumblekin::script::Op;
using tumblekin::script::parseScript;

TEST(ScriptParser, SkipsCommentsAndBlankLinesAndKeepsLineNumbers) {
    auto parsed = parseScript("# start\n\n   \nwait 1.5   # a second and a half\nframes 3\n");
    ASSERT_FALSE(parsed.error);
    ASSERT_EQ(parsed.commands.size(), 2u);
    EXPECT_EQ(parsed.commands[0].op, Op::Wait);
    EXPECT_EQ(parsed.commands[0].line, 4);
    EXPECT_DOUBLE_EQ(parsed.commands[0].number, 1.5);
    EXPECT_EQ(parsed.commands[1].op, Op::Frames);
    EXPECT_EQ(parsed.commands[1].line, 5);
    EXPECT_DOUBLE_EQ(parsed.commands[1].number, 3);
}

TEST(ScriptParser, ReadsPointsNamesAndCallbacks) {
    auto parsed = parseScript(
        "tap 538 203\n"
        "up -4.5 1e2\n"
        "tap-image play btn.png\n"
        "host ScaleMyView 90 px\n"
        "host saveShareCallback\n"
        "set selection_view 3\n"
        "set health_value 42.5\n"
        "expect-scene HelloWorld\n"
        "screenshot shots/title screen.png\n");
    ASSERT_FALSE(parsed.error) << parsed.error->reason;
    const auto& c = parsed.commands;
    // Stops the test here if a line was lost, because the checks below index up to c[8].
    ASSERT_EQ(c.size(), 9u);
    EXPECT_EQ(c[0].op, Op::Tap);
    EXPECT_FLOAT_EQ(c[0].point.x, 538);
    EXPECT_FLOAT_EQ(c[0].point.y, 203);
    // Coordinates may be negative or have an exponent: 1e2 reads as 100.
    EXPECT_FLOAT_EQ(c[1].point.x, -4.5f);
    EXPECT_FLOAT_EQ(c[1].point.y, 100);
    EXPECT_EQ(c[2].name, "play btn.png");  // image names may hold spaces
    EXPECT_EQ(c[3].name, "ScaleMyView");
    // Must hold before the next line dereferences it. A callback without a text leaves the
    // argument unset, as c[4] shows, rather than holding an empty string.
    ASSERT_TRUE(c[3].argument);
    EXPECT_EQ(*c[3].argument, "90 px");
    EXPECT_FALSE(c[4].argument);
    EXPECT_EQ(c[5].name, "selection_view");
    EXPECT_DOUBLE_EQ(c[5].number, 3);
    EXPECT_DOUBLE_EQ(c[6].number, 42.5);
    EXPECT_EQ(c[7].name, "HelloWorld");
    EXPECT_EQ(c[8].name, "shots/title screen.png");
}

// The spelling of a value picks the alternative of the variant: true and false give a bool, 0.9 a
// float, 7 an int. std::get throws when another alternative is held, so a value parsed to the
// wrong type fails the test even if it is numerically equal.
TEST(ScriptParser, SettingValuesKeepTheirType) {
    auto parsed = parseScript(
        "setting Ad_Gravity_Bottom true\nsetting Ad_Gravity_Bottom false\n"
        "setting Scale_Ratio 0.9\nsetting Count 7\n");
    ASSERT_FALSE(parsed.error);
    const auto& c = parsed.commands;
    EXPECT_EQ(std::get<bool>(c[0].setting), true);
    EXPECT_EQ(std::get<bool>(c[1].setting), false);
    EXPECT_FLOAT_EQ(std::get<float>(c[2].setting), 0.9f);
    EXPECT_EQ(std::get<int>(c[3].setting), 7);
}

TEST(ScriptParser, FingersCarryTheirTouchIdAndTreeItsImages) {
    auto parsed =
        parseScript("down 10 20\nmove 11 21 3\nup 12 22 3\ncancel\ntree\ntree a.png b.png\n");
    ASSERT_FALSE(parsed.error) << parsed.error->reason;
    const auto& c = parsed.commands;
    ASSERT_EQ(c.size(), 6u);
    // A finger line without a third number gets touch id 0.
    EXPECT_EQ(c[0].touchId, 0);
    EXPECT_EQ(c[1].op, Op::Move);
    EXPECT_EQ(c[1].touchId, 3);
    EXPECT_FLOAT_EQ(c[2].point.y, 22);
    EXPECT_EQ(c[2].touchId, 3);
    EXPECT_EQ(c[3].op, Op::Cancel);
    EXPECT_TRUE(c[4].images.empty());
    // `tree` splits its names at spaces, unlike `tap-image`, which takes the rest of the line as
    // one name. With no names the list is empty and the line is still valid.
    EXPECT_EQ(c[5].images, (std::vector<std::string>{"a.png", "b.png"}));
}

struct BadLine {
    const char* script;
    int line;
    const char* reason;  // part of the message
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter.
// PrintToString quotes the script and escapes its line ends, so a script of several lines is shown
// on one.
void PrintTo(const BadLine& bad, std::ostream* out) {
    *out << testing::PrintToString(bad.script);
}

class ScriptParserErrors : public testing::TestWithParam<BadLine> {};

TEST_P(ScriptParserErrors, NameTheLineAndTheReason) {
    auto parsed = parseScript(GetParam().script);
    ASSERT_TRUE(parsed.error) << GetParam().script;
    EXPECT_EQ(parsed.error->line, GetParam().line);
    // Only a part of the message is compared, so its wording around that part may change without
    // touching the table.
    EXPECT_NE(parsed.error->reason.find(GetParam().reason), std::string::npos)
        << parsed.error->reason;
    EXPECT_TRUE(parsed.commands.size() < static_cast<std::size_t>(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptParserErrors,
    testing::Values(
        BadLine{"wait 1\ntapp 1 2\n", 2, "unknown command 'tapp'"},
        BadLine{"wait\n", 1, "wait takes one number"}, BadLine{"wait 1 2\n", 1, "got 2 arguments"},
        BadLine{"wait soon\n", 1, "'soon' is not a number"}, BadLine{"wait -1\n", 1, "0 s or more"},
        BadLine{"wait nan\n", 1, "not a number"},
        BadLine{"frames 2.5\n", 1, "'2.5' is not a whole number"},
        BadLine{"frames 9999999999\n", 1, "at most 2147483647 frames"},
        BadLine{"wait 1e9\n", 1, "wait takes at most 35791394 s"},
        BadLine{"# ok\n\ntap 10\n", 3, "two numbers"},
        BadLine{"tap 10 x\n", 1, "'x' is not a number"},
        BadLine{"down 1 2 3 4\n", 1, "got 4 arguments"}, BadLine{"move 1 2 -1\n", 1, "touch id"},
        BadLine{"up 1 2 0.5\n", 1, "not a whole number"}, BadLine{"cancel 1\n", 1, "no arguments"},
        BadLine{"back now\n", 1, "no arguments"}, BadLine{"tap-image\n", 1, "takes a name"},
        BadLine{"screenshot   # no file\n", 1, "takes a name"},
        BadLine{"host\n", 1, "native callback"},
        BadLine{"host showMore\n", 1, "unknown native callback 'showMore'"},
        BadLine{"host ScaleMyView\n", 1, "takes a text"},
        BadLine{"host saveShareCallback 1\n", 1, "takes no argument"},
        BadLine{"set lives 3\n", 1, "unknown game variable 'lives'"},
        // It follows the host's ScaleMyView, which scripts call instead.
        BadLine{"set ScalePixels 5\n", 1, "'ScalePixels' is not one a script sets"},
        BadLine{"set Sound_Check 0.5\n", 1, "not a whole number"},
        BadLine{"set health_value\n", 1, "a game variable and a value"},
        BadLine{"setting Ad_Gravity_Bottom yes\n", 1, "'yes' is not true, false or a number"},
        BadLine{"expect-scene\n", 1, "one class name"},
        BadLine{"expect-scene Hello World\n", 1, "got 2 arguments"}));

// Every callback of the hosts' list is a `host` line: with its text when it takes one, and only
// then.
TEST(ScriptParser, ReadsEveryHostCallbackOfTheList) {
    for (const tumblekin::HostCallback& callback : tumblekin::kHostCallbacks) {
        const std::string line = "host " + std::string(callback.name);
        // Adds the callback's line to any failure below, which would otherwise not tell which turn
        // of the loop it came from.
        SCOPED_TRACE(line);
        auto bare = parseScript(line + "\n");
        auto withText = parseScript(line + " 90\n");
        // Exactly one of the two forms must fail: the bare one when the callback takes a text, the
        // one with 90 when it takes none.
        EXPECT_EQ(bare.error.has_value(), callback.takesText);
        EXPECT_EQ(withText.error.has_value(), !callback.takesText);
        // Takes the form that should have parsed, so the checks below hold for both kinds of
        // callback.
        const auto& parsed = callback.takesText ? withText : bare;
        ASSERT_EQ(parsed.commands.size(), 1u);
        EXPECT_EQ(parsed.commands[0].name, callback.name);
    }
}

TEST(ScriptParser, EveryCommandWordReadsBack) {
    // Each of these commands accepts a single argument, so a word and one suffix make a whole
    // line: a number for `wait`, any name for the others.
    for (auto op : {Op::Wait, Op::TapImage, Op::ExpectScene, Op::Screenshot}) {
        std::string word(tumblekin::script::commandWord(op));
        // The script has no line end here, so this also covers a last line that is not terminated.
        auto parsed = parseScript(word + (op == Op::Wait ? " 1" : " x"));
        ASSERT_FALSE(parsed.error) << word;
        EXPECT_EQ(parsed.commands.at(0).op, op);
    }
}

}  // namespace
