#pragma once

namespace eng {

class SpriteFrame;

/// A node that shows one sprite frame at a time (a sprite); frame animations drive it.
class FrameDisplay {
public:
    /// Shows `frame` (retained by the implementer while shown).
    virtual void setDisplayFrame(SpriteFrame* frame) = 0;
    /// The frame shown now, or null.
    virtual SpriteFrame* getDisplayFrame() const = 0;

protected:
    ~FrameDisplay() = default;
};

}  // namespace eng
