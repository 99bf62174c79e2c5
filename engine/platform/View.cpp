#include "engine/platform/View.h"

#include "engine/core/Director.h"
#include "engine/events/TouchDispatcher.h"

namespace eng {

View& View::shared() {
    static View view;
    return view;
}

void View::setFrameSize(Size windowPixels) {
    m_frameSize = windowPixels;
    publish();
}

void View::setDesignResolution(Size designPoints) {
    m_designSize = designPoints;
    publish();
}

void View::publish() const {
    Director::shared().setFrameSize(m_frameSize);
    TouchDispatcher::shared().setWindowToDesign(windowToDesign());
}

float View::getScaleX() const { return hasFrame() && m_designSize.width > 0 ? m_frameSize.width / m_designSize.width : 1; }

float View::getScaleY() const {
    return hasFrame() && m_designSize.height > 0 ? m_frameSize.height / m_designSize.height : 1;
}

AffineTransform View::windowToDesign() const {
    // x' = x / sx; y' = (H - y) / sy, with H the window height in pixels
    const float height = hasFrame() ? m_frameSize.height : m_designSize.height;
    return AffineTransform{1 / getScaleX(), 0, 0, -1 / getScaleY(), 0, height / getScaleY()};
}

AffineTransform View::designToWindow() const { return windowToDesign().inverted(); }

void View::reset() {
    m_frameSize = Size();
    m_designSize = Size(480, 800);
    publish();
}

}  // namespace eng
