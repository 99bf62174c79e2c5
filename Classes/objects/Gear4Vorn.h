#pragma once
#include <string>

#include "Classes/objects/GearEnity.h"
#include "engine/base/RefPtr.h"
#include "engine/events/TouchDelegate.h"

namespace eng {
class LabelAtlas;
}

enum VORN_STATE {
    /// Untouched since full life: taps are taken.
    VORN_STATE_NORMAL = 0,
    /// Has lost life and not been healed back to full: taps are ignored.
    VORN_STATE_HURT = 1,
};

/// The bandaged figure the player defends: ten life points shown as a number beside a heart,
/// a picture that changes with the life left (a warning at 2 and 3), a short animation and sound
/// on a tap while unhurt, and "lost_in_game" posted once when the life is gone. It stands where
/// the objects "vorn" and "xueliang" of the map's group "actor" say. It has no physics body.
class Gear4Vorn : public GearEnity, public eng::TouchDelegate {
public:
    /// Tag of the warning child of the Vorn sprite.
    static constexpr int kWarningTag = 10;
    /// Z of the Vorn sprite in the map; the heart, the number and the heal note stand above it.
    static constexpr int kVornZ = 999999;
    /// Touch priority of the tap: ahead of the slingshot and the world.
    static constexpr int kTouchPriority = -110;

    /// Adds the Vorn, its sprite, heart and life number to `map`. Null (one log line) when the
    /// map lacks "vorn" or "xueliang" in "actor". The record is kept; the pictures are fixed.
    static Gear4Vorn* createWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map);

    /// Takes `points` of life: the number changes at once, the picture after the 0.4 s hurt
    /// animation, which then posts "vorn_texiao". Another damage restarts the animation.
    void damage(int points);
    /// Gives life up to full, shows the form for it and floats the heal note from the number.
    void addLife(int points);
    /// Sets the life to `life` (1 to full) without a hurt or a heal showing: a resumed run.
    void restoreLife(int life);
    /// Shows the form of the current life, from scratch (warning removed, then re-added at 2-3);
    /// at full life the idle animation runs again and taps are taken.
    void change_form();
    /// Writes the current life into the number.
    void change_life_num();
    bool isVornFullBlood() const { return m_currentBlood == m_fullBlood; }
    int getCurrentBlood() const { return m_currentBlood; }
    /// Where the life number stands, in map points.
    eng::Point getLifeLabelPos() const { return m_lifeLabelPos; }
    /// The life number as it is drawn beside the heart.
    const eng::LabelAtlas* getLifeLabel() const { return m_lifeLabel.get(); }
    VORN_STATE getVornState() const { return m_vornState; }
    void setVornState(VORN_STATE state) { m_vornState = state; }
    /// Set by the hurt animation when the life is gone; cleared by the next frame's update.
    bool getIsDead() const { return m_isVornDead; }
    void setIsDead(bool dead) { m_isVornDead = dead; }

    /// The sprite frame shown at `life` (the form table).
    static std::string formFrameFor(int life);
    /// Whether the form of `life` carries the warning.
    static bool formWarnsAt(int life);

    /// The Vorn takes damage only through `damage`.
    void DamageN(int damage, DAMAGE_TYPE type, float value) override;
    void kill() {}
    void start_logic() {}

    bool initWithTiledMap(ENTIY_DATA data, eng::TMXTiledMap* map) override;
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    /// Taken only inside the Vorn sprite, while unhurt and not already animating.
    bool onTouchBegan(eng::Touch* touch) override;

private:
    Gear4Vorn() = default;
    template <class T, class... Args>
    friend T* createGearEnity(Args&&... args);

    bool placeOnMap();
    void hurtCallback();
    void showFormFrame();
    void removeWarning();
    void addWarning();
    void playIdleAnimation();
    void touchAnimationEnded();

    bool m_isLostPosted = false;
    eng::Point m_lifeLabelPos;
    VORN_STATE m_vornState = VORN_STATE_NORMAL;
    bool m_isTouchAnimating = false;
    bool m_isVornDead = false;
    int m_currentBlood = 10;
    eng::RefPtr<eng::LabelAtlas> m_lifeLabel;
    int m_fullBlood = 10;
};
