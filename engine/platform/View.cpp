/*
 * Derives the letterbox from the two stored sizes on demand and pushes the results to the director
 * and the touch dispatcher after each change.
 */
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
    Director::shared().setFrameSize(getLetterbox().content);
    TouchDispatcher::shared().setWindowToDesign(windowToDesign());
}

// Inverts designToWindow, so both directions come from one letterbox and cannot disagree.
AffineTransform View::windowToDesign() const { return designToWindow().inverted(); }

AffineTransform View::designToWindow() const { return getLetterbox().designToFrame(); }

void View::reset() {
    m_frameSize = Size();
    m_designSize = Size(480, 800);
    publish();
}

}  // namespace eng
