#include "engine/base/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

Letterbox Letterbox::fit(Size design, Size frame) {
    Letterbox box;
    box.content = design;
    if (design.width <= 0 || design.height <= 0 || frame.width <= 0 || frame.height <= 0) return box;
    box.scale = std::min(frame.width / design.width, frame.height / design.height);
    box.content = design * box.scale;
    // Whole-pixel bars keep a design at a whole scale on whole pixels, so its art stays sharp.
    box.left = std::floor((frame.width - box.content.width) / 2);
    box.top = std::floor((frame.height - box.content.height) / 2);
    return box;
}

AffineTransform Letterbox::designToFrame() const {
    return AffineTransform{scale, 0, 0, -scale, left, top + content.height};
}

}  // namespace eng
