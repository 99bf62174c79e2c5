// Text over the field reads on any ground: its dark rim shows the same text, behind it and close
// around it, also after the text has changed its length.
#include <gtest/gtest.h>

#include <string>

#include "Classes/hud/OutlinedLabel.h"
#include "engine/graphics/Label.h"
#include "tests/support/HeadlessFixture.h"

namespace {

class OutlinedLabelTest : public vorn::test::HeadlessFixture {};

int brightness(eng::Color3B colour) { return colour.r + colour.g + colour.b; }

TEST_F(OutlinedLabelTest, TheRimFollowsTheTextDarkAndCloseBehindIt) {
    OutlinedLabel* clock = OutlinedLabel::create("4", "sans", 44);
    ASSERT_NE(clock, nullptr);
    clock->setString("12 / 60");
    EXPECT_EQ(clock->getString(), "12 / 60");

    const eng::Label* text = nullptr;
    int rim = 0;
    for (const eng::Node* child : clock->getChildren())
        if (child->getZOrder() >= 0) text = dynamic_cast<const eng::Label*>(child);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(clock->getContentSize().width, text->getContentSize().width);
    for (const eng::Node* child : clock->getChildren()) {
        const auto* copy = dynamic_cast<const eng::Label*>(child);
        if (!copy || copy == text) continue;
        ++rim;
        EXPECT_EQ(copy->getString(), "12 / 60");
        EXPECT_LT(copy->getZOrder(), text->getZOrder()) << "the rim lies behind the text";
        EXPECT_LT(brightness(copy->getColor()), brightness(text->getColor()) / 2);
        EXPECT_LE(copy->getPosition().distance(text->getPosition()), 4.0f);
        EXPECT_GT(copy->getPosition().distance(text->getPosition()), 1.0f);
    }
    EXPECT_GE(rim, 4);
}

}  // namespace
