// The bot's aim against the real slingshot: the finger it picks sends the stone through the
// point it aims at, wherever that lies in the fan, and it knows the points it cannot reach.

#include "Classes/bot/AimSolver.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/shot/Stone.h"
#include "tests/game/shot/ShotFixture.h"

namespace {

using vorn::test::ShotFixture;

class AimSolverTest : public ShotFixture {
protected:
    // How close the stone, pushed by the finger the bot picks, comes to `target`.
    float missBy(eng::Point target) {
        const AimSolver aim(kBase, SpringBase::kLoadedOffset);
        const std::optional<eng::Point> finger = aim.fingerFor(target);
        if (!finger) return -1;
        Stone* stone = m_sling->getCurrentStone();
        shoot(*finger);
        if (!stone || !stone->getBody()) return -2;
        float closest = 1e9f;
        eng::Point last = stone->getBindSprite()->getPosition();
        for (int frame = 0; frame < 40 && last.y < target.y + 80; ++frame) {
            stepFrames(1);
            const eng::Point now = physics::toPoints(stone->getBody()->GetPosition());
            for (int part = 0; part <= 8; ++part) closest = std::min(closest, (last + (now - last) * (part / 8.0f)).distance(target));
            last = now;
        }
        stepSeconds(2.0);  // the next stone reloads
        return closest;
    }
};

TEST_F(AimSolverTest, TheFingerItPicksSendsTheStoneThroughItsTarget) {
    // Straight up, a little to each side, far out along the fan's edges, close by.
    const eng::Point targets[] = {{240, 700}, {250, 400}, {180, 600}, {430, 300}, {400, 250}, {20, 330}, {300, 160}, {245, 780}};
    for (const eng::Point target : targets) {
        const float miss = missBy(target);
        EXPECT_GE(miss, 0) << target.x << "," << target.y;
        EXPECT_LT(miss, 3.0f) << target.x << "," << target.y;
    }
}

TEST_F(AimSolverTest, PointsOutsideTheFanOrBelowThePouchAreOutOfReach) {
    const AimSolver aim(kBase, SpringBase::kLoadedOffset);
    for (const eng::Point target : {eng::Point(470, 100), eng::Point(0, 150), eng::Point(240, 60), eng::Point(100, 80)})
        EXPECT_FALSE(aim.fingerFor(target)) << target.x << "," << target.y;
}

}  // namespace
