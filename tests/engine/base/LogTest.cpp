#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/support/LogCapture.h"

namespace {

using vorn::test::LogCapture;

TEST(LogTest, WarningsAlwaysReachTheLogAndInfoOnlyWhenAskedFor) {
    struct Case {
        const char* name;
        bool verbose;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"default", false, {"warning 1", "missing picture: default.png", "once default"}},
        {"verbose", true, {"warning 1", "info 2", "missing picture: verbose.png", "once verbose"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        if (c.verbose) capture.includeInfo();
        eng::log("warning %d", 1);
        eng::logInfo("info %d", 2);
        // Missing assets and repeated misuse are warnings too; the once-lines are named per
        // case because each text is logged only once per program.
        eng::reportMissingAsset("picture", std::string(c.name) + ".png");
        eng::logOnce(std::string("once ") + c.name);
        eng::logOnce(std::string("once ") + c.name);
        EXPECT_EQ(capture.lines(), c.lines);
    }
    EXPECT_EQ(eng::getLogLevel(), eng::LogLevel::Warning) << "a capture gives back the level it found";
}

}  // namespace
