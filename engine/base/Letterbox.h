#pragma once
#include "engine/base/Geometry.h"

namespace eng {

/// Where a design of fixed aspect lands in a frame of pixels: scaled alike on both axes until
/// it touches two edges, centred, the rest of the frame left as bars. Frame pixels have their
/// origin at the top-left with y down; design points at the bottom-left with y up.
struct Letterbox {
    /// Frame pixels per design point.
    float scale = 1;
    /// Whole pixels of bar left of and above the design.
    float left = 0;
    float top = 0;
    /// The design's size in frame pixels.
    Size content;

    /// The letterbox of `design` in `frame`; with either size empty, the design at scale 1 in
    /// the top-left corner.
    static Letterbox fit(Size design, Size frame);
    /// Design points to frame pixels.
    AffineTransform designToFrame() const;
};

}  // namespace eng
