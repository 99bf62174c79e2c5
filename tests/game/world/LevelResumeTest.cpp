// The resumable run's one stored value: every field comes back, and text that is not a point
// counts as none.
#include <gtest/gtest.h>

#include "Classes/world/LevelResume.h"
#include "tests/support/GameFixture.h"

namespace vorn::test {
namespace {

class LevelResumeTest : public GameFixture {};

ResumePoint pointAt(int level, int wave, int vornLife) {
    ResumePoint point;
    point.chapter = 1;
    point.level = level;
    point.wave = wave;
    point.vornLife = vornLife;
    return point;
}

TEST_F(LevelResumeTest, APointComesBackWholeAndBadTextIsNone) {
    ResumePoint point = pointAt(7, 3, 4);
    point.wallet = 1234;
    point.levelGold = -20;
    point.shakeItems = 1;
    point.heartItems = 2;
    point.iceItems = 3;
    point.mysteryItems = 4;
    point.leftSlot = 6;
    point.rightSlot = -9;
    EXPECT_EQ(LevelResume::decode(LevelResume::encode(point)), point);

    const char* const bad[] = {
        "", "not json", "[1,2]", R"({"chapter":1})",
        R"({"chapter":1,"level":0,"wave":0,"vornLife":5,"wallet":0,"levelGold":0,"shake":0,"heart":0,"ice":0,"mystery":0,"leftSlot":0,"rightSlot":0})",
        R"({"chapter":1,"level":2,"wave":0,"vornLife":0,"wallet":0,"levelGold":0,"shake":0,"heart":0,"ice":0,"mystery":0,"leftSlot":0,"rightSlot":0})",
        R"({"chapter":1,"level":2,"wave":"1","vornLife":3,"wallet":0,"levelGold":0,"shake":0,"heart":0,"ice":0,"mystery":0,"leftSlot":0,"rightSlot":0})",
    };
    for (const char* text : bad) EXPECT_FALSE(LevelResume::decode(text).has_value()) << text;
}

// Stored, it is offered for its own level only, handed once to the scene the map armed, and
// gone once cleared.
TEST_F(LevelResumeTest, TheStoredPointBelongsToItsLevelAndIsTakenOnce) {
    const ResumePoint point = pointAt(2, 1, 8);
    LevelResume::save(point);
    EXPECT_TRUE(LevelResume::storedFor(1, 2).has_value());
    EXPECT_FALSE(LevelResume::storedFor(1, 3).has_value());
    EXPECT_FALSE(LevelResume::takeArmed(1, 2).has_value()) << "not armed";
    LevelResume::arm();
    EXPECT_EQ(LevelResume::takeArmed(1, 2), point);
    EXPECT_FALSE(LevelResume::takeArmed(1, 2).has_value()) << "taken once";
    LevelResume::clear();
    EXPECT_FALSE(LevelResume::stored().has_value());
}

}  // namespace
}  // namespace vorn::test
