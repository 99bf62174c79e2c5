#pragma once
#include <optional>

#include "engine/base/Geometry.h"

/// Where a finger has to pull the slingshot's pouch for the stone to fly through a point, and
/// how long the stone takes to get there. Design points of the screen; the
/// pull follows the slingshot's rules a player learns: the pouch goes towards the finger up to
/// `SpringBase::kPullLimit` from its rest, only downwards within the fan, and the stone, hanging
/// `stoneOffset` below the pouch, flies straight from it through the pouch's rest point.
class AimSolver {
public:
    AimSolver(eng::Point rest, eng::Point stoneOffset) : m_rest(rest), m_stoneOffset(stoneOffset) {}

    /// The finger's point that sends a stone through `target`, turned by `noiseDegrees` (a
    /// shaky hand), pulling as far as the screen's bottom edge lets the finger go; empty when the
    /// target lies outside the fan or below the pouch.
    std::optional<eng::Point> fingerFor(eng::Point target, float noiseDegrees = 0) const;
    /// Frames a stone takes from the slingshot to `to`, pulled as `fingerFor` pulls for it.
    float flightFrames(eng::Point to) const;
    /// The stone's line for a finger at `finger`: the point it starts from and its direction.
    eng::Point stoneStartFor(eng::Point finger) const;
    eng::Point flightDirectionFor(eng::Point finger) const;
    /// A finger at full pull that stays on the screen: down the fan's edge, where the pull can
    /// be longest.
    eng::Point fullPullFinger() const;
    /// Whether the pull to `finger` is at full length, the pull that charges when held.
    bool isFullPull(eng::Point finger) const;

    /// How fast a stone flies, as a player comes to know it: in points a frame for each point
    /// between the stone and the pouch's rest, up to the fastest anything flies (64 a frame).
    static constexpr float kSpeedPerPullPoint = 0.51f;
    static constexpr float kFastestStone = 64;
    /// The finger keeps this far from the screen's bottom edge.
    static constexpr float kBottomMargin = 4;

private:
    eng::Point padFor(eng::Point finger) const;
    float pullFor(float downwardShare) const;

    eng::Point m_rest;
    eng::Point m_stoneOffset;
};
