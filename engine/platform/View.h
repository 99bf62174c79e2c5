#pragma once
#include "engine/base/Geometry.h"

namespace eng {

/// The surface the game is shown on: its frame size in pixels and the design resolution
/// (480 × 800 points) stretched to fill it, one scale factor per axis. Window pixels have their
/// origin at the top-left with y down; design points at the bottom-left with y up.
class View {
public:
    static View& shared();

    /// The window's drawable size in pixels; tells the director and the touch dispatcher.
    void setFrameSize(Size windowPixels);
    Size getFrameSize() const { return m_frameSize; }
    /// True once a frame size was set (a second surface creation finds the view already open).
    bool hasFrame() const { return m_frameSize.width > 0 && m_frameSize.height > 0; }
    void setDesignResolution(Size designPoints);
    Size getDesignResolution() const { return m_designSize; }

    /// Window pixels per design point (1 before a frame size is set).
    float getScaleX() const;
    float getScaleY() const;
    /// Maps window pixels (y down) to design points (y up).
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
