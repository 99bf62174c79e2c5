/*
 * Checks the call-backs eng::SaxParser makes while it walks an XML file. A Recorder turns each one
 * into a line of text, and the tests compare the list of lines for a good file and expect it to
 * stay empty for bad ones.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/SaxDelegate.h"
#include "engine/io/SaxParser.h"
#include "tests/support/LogCapture.h"

namespace {

std::string fixture(const std::string& name) { return std::string(VORN_TEST_FIXTURES) + "/io/sax/" + name; }

// Writes every call-back as one line, so a test compares the whole walk at once.
class Recorder : public eng::SaxDelegate {
public:
    std::vector<std::string> events;

    void startElement(const std::string& name, const Attributes& attributes) override {
        std::string line = "<" + name;
        // Attributes are written in the order they are handed over, which lets the expected list
        // check that order.
        for (const auto& [key, value] : attributes) line += " " + key + "=" + value;
        events.push_back(line + ">");
    }
    void endElement(const std::string& name) override { events.push_back("</" + name + ">"); }
    void text(const std::string& text) override { events.push_back("'" + text + "'"); }
};

TEST(SaxParser, WalksAnAnimationPackInDocumentOrderWithTextAsWritten) {
    Recorder recorder;
    ASSERT_TRUE(eng::SaxParser::parse(fixture("pack.xml"), recorder));

    // Blank text between elements is reported too. A text with an escaped character, such as 'dead
    // & gone 01.png', must arrive in a single call, not in pieces.
    const std::vector<std::string> expected = {
        "<animations>",
        "'\n\t'",
        "<plist>", "'enemy_sheet.plist'", "</plist>",
        "'\n\t'",
        "<animation>",
        "'\n\t\t'",
        "<name>", "'enemy_dead_anim'", "</name>",
        "'\n\t\t'",
        "<delay>", "' 0.1 '", "</delay>",
        "'\n\t\t'",
        "<flipX>", "'True'", "</flipX>",
        "'\n\t\t'",
        "<spriteFrame>", "'dead & gone 01.png'", "</spriteFrame>",
        "'\n\t\t'",
        "<spriteFrame>", "'dead<02>.png'", "</spriteFrame>",
        "'\n\t'",
        "</animation>",
        "'\n\t'",
        // Case matters, and attributes keep their file order rather than any sorted one.
        "<Animation z=1 a=2>", "</Animation>",
        "'\n'",
        "</animations>",
    };
    EXPECT_EQ(recorder.events, expected);
}

class SaxParserBadInput : public testing::TestWithParam<const char*> {};

TEST_P(SaxParserBadInput, FailsWithoutCallBacksAndLogsTheFileOnce) {
    const vorn::test::LogCapture log;
    Recorder recorder;

    EXPECT_FALSE(eng::SaxParser::parse(fixture(GetParam()), recorder));
    // Even a file that breaks off midway must give no events, so a delegate never has a
    // half-finished walk to undo.
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.countContaining(GetParam()), 1);
}

INSTANTIATE_TEST_SUITE_P(Files, SaxParserBadInput, testing::Values("missing.xml", "truncated.xml", "empty.xml"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Cuts the name at the dot, which a test name may not hold:
                             // "missing.xml" becomes "missing".
                             return std::string(info.param).substr(0, std::string(info.param).find('.'));
                         });

}  // namespace
