/*
 * Turns key state into finger touches, one call of `play` per frame: a press with two moves, then
 * a move whenever the aim changes, then a lift. The anchor, swing and pull persist between calls,
 * and `pullPoint` derives every later touch from them. `padTakingAPull` supplies the pad that a
 * new hold needs.
 */
#include "Classes/bot/KeyboardAim.h"

#include <algorithm>
#include <cmath>

#include "Classes/bot/FieldSight.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/world/GameWorldLayer.h"

namespace {

constexpr float kRadiansPerDegree = 3.14159265f / 180;

}  // namespace

InputEvent KeyboardAim::touch(int frame, InputEvent::Kind kind, eng::Point at) const {
    return InputEvent{frame, kind, at.x, at.y};
}

// Swing 0 points straight down from the anchor. At swing 58 and pull 140 the finger is about 119
// to the right and 74 below.
eng::Point KeyboardAim::pullPoint() const {
    const float radians = m_swing * kRadiansPerDegree;
    return m_anchor + eng::Point(std::sin(radians) * m_pull, -std::cos(radians) * m_pull);
}

std::vector<InputEvent> KeyboardAim::play(int frame, const Keys& keys, std::optional<eng::Point> pad, bool fingerDown) {
    const bool anyKey = keys.left || keys.right || keys.up || keys.down || keys.fire;
    if (!m_isAiming) {
        // The key that takes hold does nothing else in this frame, so space has to be pressed
        // again to shoot.
        if (!anyKey || !pad || fingerDown) return {};
        // The press, then the first move that only opens the pull, as a finger would.
        m_isAiming = true;
        m_anchor = *pad;
        m_swing = kStartSwing;
        m_pull = kStartPull;
        return {touch(frame, InputEvent::Kind::Down, m_anchor),
                touch(frame, InputEvent::Kind::Move, m_anchor + eng::Point(0, -1)),
                touch(frame, InputEvent::Kind::Move, pullPoint())};
    }
    if (keys.fire) {
        m_isAiming = false;
        return {touch(frame, InputEvent::Kind::Up, pullPoint())};
    }
    // Opposite arrows cancel out. From the starting swing of 1, holding left reaches 58 after 38
    // frames.
    const float swing = std::clamp(m_swing + kSwingStep * ((keys.left ? 1.0f : 0.0f) - (keys.right ? 1.0f : 0.0f)),
                                   -kWidestSwing, kWidestSwing);
    const float pull = std::clamp(m_pull + kPullStep * ((keys.down ? 1.0f : 0.0f) - (keys.up ? 1.0f : 0.0f)),
                                  kLeastPull, kMostPull);
    // `clamp` returns the limit itself, so this exact comparison also silences a key held at the
    // end of its range.
    if (swing == m_swing && pull == m_pull) return {};
    m_swing = swing;
    m_pull = pull;
    return {touch(frame, InputEvent::Kind::Move, pullPoint())};
}

std::vector<InputEvent> KeyboardAim::letGo(int frame) {
    if (!m_isAiming) return {};
    m_isAiming = false;
    return {touch(frame, InputEvent::Kind::Up, pullPoint())};
}

std::optional<eng::Point> KeyboardAim::padTakingAPull() {
    const GameWorldScene* scene = GameWorldScene::g_GameWorldScene;
    const GameWorldLayer* world = scene ? scene->getWorldLayer() : nullptr;
    if (!world || !world->isCanTouch() || world->isAccelerometerEnabled()) return std::nullopt;
    const std::optional<FieldSight> sight = FieldSight::of(*scene);
    if (!sight || !sight->stoneReady) return std::nullopt;
    return sight->pad;
}
