#pragma once
#include "engine/events/TouchDelegate.h"
#include "engine/graphics/Sprite.h"

class CrystalEndDelegate;

/// The ice crystal of a level map: it glints until the player taps it (down and up inside its
/// box, in its parent's space), which tells the end delegate; when the smash is chosen,
/// `animatin_crystal` bursts it and a picture rises from its place. No body: stones pass over it.
class SpriteCrystal : public eng::Sprite, public eng::TouchDelegate {
public:
    /// Ahead of the slingshot and the world, and swallowing what it takes.
    static constexpr int kTouchPriority = -50;
    static constexpr float kRewardRise = 250;

    /// A new crystal (autoreleased); the creator adds it to the map and places it.
    static SpriteCrystal* creatWithPositionInTiledMap();

    CrystalEndDelegate* getCrystalTouchEndDelegate() const { return m_endDelegate; }
    void setCrystalTouchEndDelegate(CrystalEndDelegate* delegate) { m_endDelegate = delegate; }

    /// The smash: after 0.5 s the burst, then the crystal leaves the map and the reward picture
    /// waits 0.3 s in its place and rises over 1 s.
    void animatin_crystal();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

private:
    SpriteCrystal() = default;

    bool containsTouch(const eng::Touch& touch) const;
    void replaceByReward();

    CrystalEndDelegate* m_endDelegate = nullptr;
};
