#include "Classes/bot/AimSolver.h"

#include <algorithm>
#include <cmath>

#include "Classes/shot/SpringBase.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kDegrees = 180 / kPi;
// A pull a little longer than the shortest the slingshot takes.
constexpr float kShortestUsefulPull = SpringBase::kShortestPull + 6;
// The pouch's offset bends the line a little; a few rounds of correction take it out.
constexpr int kAimRounds = 6;
// A pull straight down the pouch's centre line fires nothing; a hair's turn keeps it a shot.
constexpr float kSmallestSideways = 0.05f;
// Pulls right at the fan's edge are kept off it, where rounding could refuse them.
constexpr float kFanMargin = 1;

float lengthOf(eng::Point v) { return std::hypot(v.x, v.y); }

// Angle of a direction in degrees, counter-clockwise from the x axis.
float angleOf(eng::Point v) { return std::atan2(v.y, v.x) * kDegrees; }

eng::Point along(float degrees) { return eng::Point(std::cos(degrees / kDegrees), std::sin(degrees / kDegrees)); }

float wrapped(float degrees) {
    while (degrees > 180) degrees -= 360;
    while (degrees < -180) degrees += 360;
    return degrees;
}

}  // namespace

float AimSolver::pullFor(float downwardShare) const {
    const float room = (m_rest.y - kBottomMargin) / std::max(downwardShare, 0.01f);
    return std::min(SpringBase::kPullLimit, room);
}

eng::Point AimSolver::padFor(eng::Point finger) const {
    const eng::Point pull = finger - m_rest;
    const float length = std::min(lengthOf(pull), SpringBase::kPullLimit);
    return m_rest + pull * (length / lengthOf(pull));
}

eng::Point AimSolver::stoneStartFor(eng::Point finger) const { return padFor(finger); }

eng::Point AimSolver::fullPullFinger() const {
    const eng::Point direction = along(-SpringBase::kFanLow - kFanMargin);
    return m_rest + direction * (SpringBase::kPullLimit + 1);
}

eng::Point AimSolver::flightDirectionFor(eng::Point finger) const {
    const eng::Point d = m_rest - (padFor(finger) + m_stoneOffset);
    return d * (1 / lengthOf(d));
}

bool AimSolver::isFullPull(eng::Point finger) const { return lengthOf(finger - m_rest) >= SpringBase::kPullLimit; }

std::optional<eng::Point> AimSolver::fingerFor(eng::Point target, float noiseDegrees) const {
    if (target.y <= m_rest.y) return std::nullopt;
    // The finger pulls opposite to where the stone should go; then the stone's real line,
    // which starts below the pouch, is turned onto the target.
    float pullAngle = angleOf(m_rest - target);
    eng::Point finger;
    for (int round = 0; round < kAimRounds; ++round) {
        const eng::Point direction = along(pullAngle);
        const float pull = pullFor(-direction.y);
        if (pull < kShortestUsefulPull) return std::nullopt;
        finger = m_rest + direction * pull;
        const eng::Point start = stoneStartFor(finger);
        pullAngle += wrapped(angleOf(target - start) - angleOf(flightDirectionFor(finger)));
    }
    pullAngle += noiseDegrees;
    // The fan: the pull must point downwards within its angles (-150 to -30 degrees).
    if (pullAngle > -SpringBase::kFanLow - kFanMargin || pullAngle < -SpringBase::kFanHigh + kFanMargin)
        return std::nullopt;
    const eng::Point direction = along(pullAngle);
    finger = m_rest + direction * pullFor(-direction.y);
    if (std::abs(finger.x - m_rest.x) < kSmallestSideways) finger.x = m_rest.x + kSmallestSideways;
    // At full length the finger goes a point further, so that rounding never shortens the pull.
    if (pullFor(-direction.y) >= SpringBase::kPullLimit) finger = finger + direction;
    return finger;
}

float AimSolver::flightFrames(eng::Point to) const {
    const std::optional<eng::Point> finger = fingerFor(to);
    const float pull = finger ? lengthOf(m_rest - (padFor(*finger) + m_stoneOffset)) : SpringBase::kPullLimit;
    return lengthOf(to - m_rest) / std::min(kFastestStone, pull * kSpeedPerPullPoint);
}
