// The page address's choices: what each key sets, and what is left out with a line.
#include "host/web/PageAddress.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"

namespace {

TEST(PageAddress, EachKeySetsItsChoice) {
    const CommandLine line = PageAddress::parse("?autoplay=1&level=1-3&seed=42&skill=0.5&mute=0&verbose&lang=en&speed=2");
    EXPECT_TRUE(line.autoplay);
    EXPECT_EQ(line.level, "1-3");
    ASSERT_TRUE(line.seed);
    EXPECT_EQ(*line.seed, 42);
    EXPECT_DOUBLE_EQ(line.autoplaySkill, 0.5);
    ASSERT_TRUE(line.mute);
    EXPECT_FALSE(*line.mute);
    EXPECT_TRUE(line.host.verbose);  // a key without a value is switched on
    EXPECT_FALSE(line.demo);
    EXPECT_EQ(line.language, "en");
    EXPECT_EQ(line.speed, 2);
    // The page shows the result of the bot's level itself, however it got there.
    EXPECT_TRUE(line.autoplayEndsAtResult);
}

TEST(PageAddress, AnEmptyAddressIsAPlainGame) {
    for (const char* query : {"", "?", "?&&"}) {
        const CommandLine line = PageAddress::parse(query);
        EXPECT_FALSE(line.autoplay) << query;
        EXPECT_FALSE(line.seed) << query;
        EXPECT_TRUE(line.level.empty()) << query;
    }
}

TEST(PageAddress, UnknownKeysAndBadValuesAreLeftOutWithALine) {
    struct Case {
        const char* query;
        const char* named;
    };
    const Case cases[] = {{"?pace=2", "pace=2"}, {"?seed=soon", "seed=soon"}, {"?skill=3", "skill=3"}, {"?skill=", "skill="},
                          {"?lang=fr", "lang=fr"}, {"?speed=3", "speed=3"}};
    for (const Case& c : cases) {
        const vorn::test::LogCapture log;
        const CommandLine line = PageAddress::parse(c.query);
        ASSERT_EQ(log.lines().size(), 1u) << c.query;
        EXPECT_NE(log.lines()[0].find(c.named), std::string::npos) << log.lines()[0];
        EXPECT_FALSE(line.seed) << c.query;
        EXPECT_DOUBLE_EQ(line.autoplaySkill, 1) << c.query;
    }
}

}  // namespace
