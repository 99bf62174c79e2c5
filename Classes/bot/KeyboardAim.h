#pragma once
#include <optional>
#include <vector>

#include "Classes/bot/InputEvent.h"
#include "engine/base/Geometry.h"

/// The arrow keys and space as a hand on the slingshot, for players without a mouse. An arrow
/// or space takes hold of the loaded pouch; while held, ← and → swing the aim (the pull goes the
/// other way), ↓ pulls further back and ↑ eases off, within the slingshot's fan and pull; space
/// lets go. It answers with the finger's touches, so the aiming dots, the charge of a full pull
/// held and the shot are the slingshot's own, and a recording replays them as touches.
class KeyboardAim {
public:
    /// The keys as they are this frame; `fire` is a press of space since the last frame.
    struct Keys {
        bool left = false;
        bool right = false;
        bool up = false;
        bool down = false;
        bool fire = false;
    };

    /// The touches the keys make in `frame`. `pad` is where the loaded pouch is drawn when the
    /// level takes a pull now (empty otherwise); `fingerDown` whether the mouse holds a touch.
    std::vector<InputEvent> play(int frame, const Keys& keys, std::optional<eng::Point> pad, bool fingerDown);

    /// Lets go of a pouch still held (the level went away): the finger's lift, or nothing.
    std::vector<InputEvent> letGo(int frame);
    /// Where the running level's loaded pouch shows while it would take a pull now: a stone on
    /// it at rest, the field taking touches, no tilt steering the shake or a black hole.
    static std::optional<eng::Point> padTakingAPull();

    bool isAiming() const { return m_isAiming; }
    /// The aim's swing from straight down, degrees (positive: the pull to the right, the shot to
    /// the left), and the pull in points.
    float getSwing() const { return m_swing; }
    float getPull() const { return m_pull; }

    static constexpr float kStartPull = 100;
    static constexpr float kLeastPull = 45;
    static constexpr float kMostPull = 140;
    static constexpr float kPullStep = 3;
    static constexpr float kWidestSwing = 58;
    static constexpr float kSwingStep = 1.5f;
    /// Exactly straight down fires nothing: a held pouch starts leaning this much.
    static constexpr float kStartSwing = 1;

private:
    eng::Point pullPoint() const;
    InputEvent touch(int frame, InputEvent::Kind kind, eng::Point at) const;

    bool m_isAiming = false;
    eng::Point m_anchor;
    float m_swing = kStartSwing;
    float m_pull = kStartPull;
};
