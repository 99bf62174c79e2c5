#pragma once
#include "engine/events/TouchDelegate.h"
#include "engine/graphics/Sprite.h"

/// A small reward icon a lesson hands the player: tapped (a touch that begins and ends on it),
/// it puts its reward to use and goes. Type 11 the full-power dapang stone, 13 the full-power
/// baobao stone, 4 a shake. Touches at priority -50, swallowed once taken.
class Reward4Gear : public eng::Sprite, public eng::TouchDelegate {
public:
    /// The icon of `type` (autoreleased); null for any other type or a missing frame.
    static Reward4Gear* creatReward(int type);

    int getType() const { return m_type; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    static constexpr int kDapangStone = 11;
    static constexpr int kBaobaoStone = 13;
    static constexpr int kShake = 4;
    static constexpr int kTouchPriority = -50;

protected:
    Reward4Gear() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    bool contains(eng::Touch* touch) const;

    int m_type = 0;
};
