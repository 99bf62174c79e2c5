/*
 * Checks the text form of recorded input in both directions: script text parsed into events, and
 * events formatted back into lines. A script is filled by parse from a string or by load from a
 * file; both answer false on failure and leave the reason in getError. After a good read the
 * events can be looked at as a whole through getEvents or taken frame by frame with takeFrame.
 * Frames are whole numbers from 1 and may repeat, but may not go backwards.
 */
#include "Classes/bot/InputScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

using Kind = InputEvent::Kind;

TEST(InputScript, ReadsEveryKindOfLine) {
    const std::string text =
        "# a comment line\n"
        "\n"
        "1 down 240 400\n"
        "1 move 241.5 -3   # a finger may leave the screen\n"
        "2 up 250 410\n"
        "  3   back  \n"
        "4 tilt 0.6 -0.6\n"
        "10 background\n"
        "12 foreground\n";
    InputScript script;
    ASSERT_TRUE(script.parse(text)) << script.getError();
    // Nine lines of text give seven events: the comment line and the blank one add nothing, and
    // the remark after the move is cut off before its numbers are read. Events without a position,
    // such as back, carry 0, 0, which matters because the comparison covers these fields too.
    const std::vector<InputEvent> expected = {
        {1, Kind::Down, 240, 400},      {1, Kind::Move, 241.5f, -3}, {2, Kind::Up, 250, 410}, {3, Kind::Back, 0, 0},
        {4, Kind::Tilt, 0.6f, -0.6f}, {10, Kind::Background, 0, 0}, {12, Kind::Foreground, 0, 0},
    };
    EXPECT_EQ(script.getEvents(), expected);
}

// Each bad line is named by its number and what is wrong with it, and nothing of the script is kept.
TEST(InputScript, AMalformedLineIsNamedByItsNumber) {
    struct Case {
        std::string line;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"x down 1 2", "line 2: the frame must be a whole number from 1, not 'x'"},
        {"0 back", "line 2: the frame must be a whole number from 1, not '0'"},
        {"-4 back", "line 2: the frame must be a whole number from 1, not '-4'"},
        {"2.5 back", "line 2: the frame must be a whole number from 1, not '2.5'"},
        {"7", "line 2: frame 7 names no event"},
        {"7 jump", "line 2: 'jump' is no event (down, move, up, back, tilt, background or foreground)"},
        {"7 down 10", "line 2: down wants X and Y"},
        {"7 tilt 1 2 3", "line 2: tilt wants X and Y"},
        {"7 back now", "line 2: back takes nothing after it"},
        {"7 move ten 20", "line 2: move wants two numbers, not 'ten 20'"},
        {"7 up 1 nan", "line 2: up wants two numbers, not '1 nan'"},
        {"7 up 1 2x", "line 2: up wants two numbers, not '1 2x'"},
        {"3 back", "line 2: frame 3 comes after frame 5"},
    };
    for (const Case& c : cases) {
        InputScript script;
        EXPECT_FALSE(script.parse("5 down 1 1\n" + c.line + "\n9 back\n")) << c.line;
        EXPECT_EQ(script.getError(), c.error) << c.line;
        EXPECT_TRUE(script.getEvents().empty()) << c.line;
    }
}

TEST(InputScript, AFileThatCannotBeReadIsAnError) {
    InputScript script;
    EXPECT_FALSE(script.load("/nonexistent/input.txt"));
    EXPECT_EQ(script.getError(), "cannot read /nonexistent/input.txt");
}

// What the recorder writes, the reader takes back to the very same floats.
TEST(InputScript, WrittenLinesReadBackExactly) {
    // The values are picked to strain the formatting: 0.1 has no exact binary form, 1e-7 is lost
    // with a few fixed decimals, and 799.999 needs six digits. The comparison below has no
    // tolerance.
    const std::vector<InputEvent> events = {
        {3, Kind::Down, 123.456789f, 0.1f}, {3, Kind::Move, 1e-7f, 799.999f}, {4, Kind::Up, -0.5f, 33},
        {9, Kind::Tilt, 0.6f, 0},           {11, Kind::Back, 0, 0},          {12, Kind::Background, 0, 0},
    };
    // The seed line begins with "#", so the parser passes over it as a comment, and a recording
    // can carry its seed without gaining an event.
    std::string text = InputScript::seedLine(42) + "\n";
    for (const InputEvent& event : events) text += InputScript::formatLine(event) + "\n";
    InputScript script;
    ASSERT_TRUE(script.parse(text)) << script.getError();
    EXPECT_EQ(script.getEvents(), events);
    EXPECT_EQ(InputScript::seedLine(42), "# seed 42: replay with --input FILE --seed 42");
}

TEST(InputScript, HandsOutEachFramesEventsOnce) {
    vorn::test::TempDir dir;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before load opens it.
    std::ofstream(dir.file("input.txt")) << "2 down 1 1\n2 up 1 1\n5 back\n";
    InputScript script;
    ASSERT_TRUE(script.load(dir.file("input.txt")));
    EXPECT_TRUE(script.takeFrame(1).empty());
    EXPECT_EQ(script.takeFrame(2).size(), 2u);
    // Asking for frame 2 again gives nothing, since the first call used up both of its events.
    // Frame 4 has none of its own, and asking for it must not bring the event of frame 5 out
    // early.
    EXPECT_TRUE(script.takeFrame(2).empty());
    EXPECT_TRUE(script.takeFrame(4).empty());
    EXPECT_EQ(script.takeFrame(5), (std::vector<InputEvent>{{5, Kind::Back, 0, 0}}));
}

}  // namespace
