#pragma once

namespace eng {

class Touch;

/// Receives targeted touches from the TouchDispatcher. Answering true on began claims the
/// touch: only a claimer is told of that touch's moves and its end or cancel.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool onTouchBegan(Touch* touch) { (void)touch; return false; }
    virtual void onTouchMoved(Touch* touch) { (void)touch; }
    virtual void onTouchEnded(Touch* touch) { (void)touch; }
    virtual void onTouchCancelled(Touch* touch) { (void)touch; }
};

}  // namespace eng
