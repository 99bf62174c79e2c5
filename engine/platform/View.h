#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/Letterbox.h"

namespace eng {

/// The surface the game is shown on: its frame size in pixels and the design resolution
/// (480 × 800 points) letterboxed into it: scaled alike on both axes to fit, centred, with bars
/// on the two sides (or above and below) that the design does not reach. Window pixels have
/// their origin at the top-left with y down; design points at the bottom-left with y up.
class View {
public:
    static View& shared();

    /// The window's drawable size in pixels; tells the director (the pixels the design covers)
    /// and the touch dispatcher (how window pixels map to design points).
    void setFrameSize(Size windowPixels);
    Size getFrameSize() const { return m_frameSize; }
    /// True once a frame size was set (a second surface creation finds the view already open).
    bool hasFrame() const { return m_frameSize.width > 0 && m_frameSize.height > 0; }
    void setDesignResolution(Size designPoints);
    Size getDesignResolution() const { return m_designSize; }

    /// Where the design lies in the frame (scale 1 at the top-left before a frame size is set).
    Letterbox getLetterbox() const { return Letterbox::fit(m_designSize, m_frameSize); }
    /// Maps window pixels (y down) to design points (y up); the bars map outside the design.
    AffineTransform windowToDesign() const;
    /// Maps design points to window pixels (y down): scissor rectangles, screenshots.
    AffineTransform designToWindow() const;

    /// Back to no frame and the default design resolution (tests).
    void reset();

private:
    View() = default;
    void publish() const;

    Size m_frameSize;
    Size m_designSize{480, 800};
};

}  // namespace eng
