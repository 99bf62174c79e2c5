#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace eng {

class SpriteFrame;

/// A frame animation: sprite frames in playing order, each shown for `delayPerUnit` seconds.
/// Frames are retained. With `restoreOriginalFrame`, an `Animate` puts back the frame the
/// sprite showed before it started when it ends.
///
/// The frame-adding calls are templates so that this module needs only the name of the frame
/// class: call them where `SpriteFrame` is a complete type (it derives from `Ref`).
class Animation : public Ref {
public:
    static Animation* create();
    /// `frames` must be SpriteFrame pointers; null entries are skipped.
    template <class Frame>
    static Animation* createWithSpriteFrames(const std::vector<Frame*>& frames, float delayPerUnit,
                                             bool restoreOriginalFrame = false) {
        Animation* animation = create();
        for (Frame* frame : frames) animation->addSpriteFrame(frame);
        animation->setDelayPerUnit(delayPerUnit);
        animation->setRestoreOriginalFrame(restoreOriginalFrame);
        return animation;
    }
    bool init() { return true; }

    template <class Frame>
    void addSpriteFrame(Frame* frame) {
        if (frame) addFrame(frame, frame);
    }
    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }
    int getFrameCount() const { return static_cast<int>(m_frames.size()); }

    void setDelayPerUnit(float seconds) { m_delayPerUnit = seconds; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    /// Frame count times the delay per frame, in seconds.
    float getDuration() const { return m_delayPerUnit * static_cast<float>(m_frames.size()); }
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

private:
    void addFrame(Ref* owner, SpriteFrame* frame);

    std::vector<RefPtr<Ref>> m_owners;  // keeps the frames alive
    std::vector<SpriteFrame*> m_frames;
    float m_delayPerUnit = 0;
    bool m_restoreOriginalFrame = false;
};

}  // namespace eng
