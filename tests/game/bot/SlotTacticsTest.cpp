// Which stone the bot loads for a shot: the thrown one into a cluster of enemies round the target,
// the piercing one along a line of them, the ordinary one for a lone enemy or a scattered field.

#include "Classes/bot/SlotTactics.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Stone = SlotTactics::Stone;

TEST(SlotTacticsTest, ThePileOrTheLineOfEnemiesCallsForItsStone) {
    const eng::Point pouch(240, 80);
    const eng::Point target(240, 500);
    struct Case {
        const char* field;
        std::vector<eng::Point> enemies;
        Stone stone;
    };
    const Case cases[] = {
        {"a lone enemy", {target}, Stone::Ordinary},
        {"two together", {target, {260, 510}}, Stone::Ordinary},
        {"three round the target", {target, {270, 520}, {215, 480}}, Stone::Thrown},
        {"three in a file up the stone's line", {target, {250, 620}, {232, 300}}, Stone::Piercing},
        {"a file that leaves the line", {target, {300, 620}, {180, 300}}, Stone::Ordinary},
        {"behind the pouch is no part of the line", {target, {240, 650}, {240, 20}}, Stone::Ordinary},
        {"a pile on the line: thrown into it", {target, {270, 520}, {215, 480}, {240, 700}}, Stone::Thrown},
        {"scattered", {target, {60, 300}, {420, 650}, {100, 700}}, Stone::Ordinary},
    };
    for (const Case& c : cases) EXPECT_EQ(SlotTactics::wanted(pouch, target, c.enemies), c.stone) << c.field;
}

}  // namespace
