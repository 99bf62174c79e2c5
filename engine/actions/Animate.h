#pragma once
#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"

namespace eng {

class Animation;
class FrameDisplay;
class SpriteFrame;

/// Plays an animation's frames on a target that shows frames (a sprite), each for the
/// animation's delay per frame. With the animation's restore flag, the frame shown before the
/// start is put back when the action ends or is stopped. That frame is not retained: it must
/// outlive the action (frames of the sprite-frame cache do). A target that cannot show frames
/// is logged once and left alone.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    bool init(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

    Animation* getAnimation() const { return m_animation.get(); }

private:
    RefPtr<Animation> m_animation;
    FrameDisplay* m_display = nullptr;
    SpriteFrame* m_originalFrame = nullptr;
    int m_shownIndex = -1;
};

}  // namespace eng
