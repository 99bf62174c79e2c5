#pragma once
#include <box2d/b2_math.h>

#include "engine/base/Geometry.h"

/// The one conversion between the level's points and the physics world's metres and radians.
/// Map positions are points (origin bottom-left, y up); bodies live in metres with angles in
/// radians counter-clockwise; nodes turn in degrees clockwise.
namespace physics {

/// Points per metre.
constexpr float PTM_RATIO = 32.0f;
constexpr float kDegreesPerRadian = 57.29578f;  // 180 / pi in single precision

constexpr float toMetres(float points) { return points / PTM_RATIO; }
constexpr float toPoints(float metres) { return metres * PTM_RATIO; }
inline b2Vec2 toMetres(eng::Point points) { return b2Vec2(toMetres(points.x), toMetres(points.y)); }
inline eng::Point toPoints(b2Vec2 metres) { return eng::Point(toPoints(metres.x), toPoints(metres.y)); }

/// A body angle (radians, counter-clockwise) as a node rotation (degrees, clockwise).
constexpr float toNodeRotation(float bodyRadians) { return -bodyRadians * kDegreesPerRadian; }
/// A node rotation (degrees, clockwise) as a body angle (radians, counter-clockwise).
constexpr float toBodyAngle(float nodeDegrees) { return -nodeDegrees / kDegreesPerRadian; }

}  // namespace physics
