/*
 * Checks the six-digit gold display and the single rolling digit it is built from. The display is
 * read back through its children, which are tagged 0 to 5 from the most significant digit on. The
 * digit alone is tested with plain boxes in place of pictures, by stepping the clock and watching
 * how far its strip has moved.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/objects/Counter.h"
#include "Classes/objects/GoldCounterLayer.h"
#include "engine/core/Scene.h"
#include "tests/support/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using CounterTest = vorn::test::GameFixture;

/// The six digits a counter shows, most significant first.
std::string digitsOf(const GoldCounterLayer& counter) {
    // getDigit() already gives the new digit while the strip is still rolling, so the callers need
    // not step time before reading.
    std::string digits;
    for (int place = 0; place < GoldCounterLayer::kDigits; ++place)
        digits += std::to_string(static_cast<Counter*>(counter.getChildByTag(place))->getDigit());
    return digits;
}

std::vector<eng::Node*> boxes(int count, eng::Size size) {
    std::vector<eng::Node*> nodes;
    for (int i = 0; i < count; ++i) {
        eng::Node* node = eng::Node::create();
        node->setContentSize(size);
        nodes.push_back(node);
    }
    return nodes;
}

TEST_F(CounterTest, SixDigitsShowTheValueWithinZeroAndTheCap) {
    struct Case {
        int value;
        int cap;
        const char* digits;
    };
    // One counter runs through all the cases, so each value replaces the one before: 5000 with a
    // cap of 999 arrives on a counter showing 000000 and ends at 000999.
    const Case cases[] = {
        {0, 999999, "000000"},   {7, 999999, "000007"},     {1234, 999999, "001234"},
        {905060, 999999, "905060"}, {1234567, 999999, "999999"}, {-5, 999999, "000000"},
        {5000, 999, "000999"},
    };
    GoldCounterLayer* counter = GoldCounterLayer::create(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.value) + " capped at " + std::to_string(c.cap));
        counter->setNumber(c.value, c.cap);
        EXPECT_EQ(digitsOf(*counter), c.digits);
        // The stored number must be the clamped one, not the one asked for: -5 reads back as 0.
        EXPECT_EQ(counter->getNumber(), std::stoi(c.digits));
    }
    EXPECT_EQ(digitsOf(*GoldCounterLayer::create(1234567)), "999999") << "creation caps too";
}

TEST_F(CounterTest, TheDigitsStandSideBySideEachInItsOwnWindow) {
    GoldCounterLayer* counter = GoldCounterLayer::create(42);
    for (int place = 0; place < GoldCounterLayer::kDigits; ++place) {
        const auto* digit = static_cast<Counter*>(counter->getChildByTag(place));
        // The windows are wider than the spacing, so neighbours overlap by 21 - 14.4 = 6.6 points.
        EXPECT_FLOAT_EQ(digit->getPositionX(), place * 14.4f);
        EXPECT_EQ(digit->getClipRect(), eng::Rect(-10.5f, -20, 21, 40)) << "one 21 x 40 cell around the centre";
    }
}

TEST_F(CounterTest, ADigitRollsIntoItsWindowInHalfASecond) {
    eng::Scene* scene = runScene();
    Counter* counter = Counter::create(boxes(10, eng::Size(20, 30)), 0);
    ASSERT_NE(counter, nullptr);
    scene->addChild(counter);
    const eng::Node* strip = counter->getChildren().front();

    counter->setDigit(4);
    EXPECT_EQ(counter->getDigit(), 4);
    stepSeconds(0.25);
    EXPECT_GT(strip->getPositionY(), -120);
    EXPECT_LT(strip->getPositionY(), 0) << "halfway";
    stepSeconds(0.25);
    EXPECT_FLOAT_EQ(strip->getPositionY(), -120) << "digit 4 stands 4 heights up the strip";

    counter->setDigit(1);
    // Three digits back, 90 points, take the same half second as the four digits up.
    stepSeconds(0.5);
    EXPECT_FLOAT_EQ(strip->getPositionY(), -30) << "and rolls back down";
}

TEST_F(CounterTest, BadDigitsAndStripsAreRefused) {
    vorn::test::LogCapture log;
    EXPECT_EQ(Counter::create(boxes(9, eng::Size(20, 30)), 0), nullptr);
    Counter* counter = Counter::create(boxes(10, eng::Size(20, 30)), 3);
    counter->setDigit(10);
    counter->setDigit(-1);
    EXPECT_EQ(counter->getDigit(), 3);
    // One line for the strip of nine boxes and one for each refused digit, 10 and -1.
    EXPECT_EQ(log.countContaining("Counter"), 3) << log.text();
}

}  // namespace
