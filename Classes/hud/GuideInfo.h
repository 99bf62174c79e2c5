#pragma once
#include "engine/base/Geometry.h"

/// One lesson overlay's look: where its bright circle stands (design points), how wide it is,
/// and which lesson it is (0 pull, 1 pull and hold, 2 tap a tool, 3 left stone slot, 4 birds,
/// 5 ink, 6 right stone slot). The caption stands above the circle, and no lower than
/// `captionFloor` (its lower edge, design y), so it can keep clear of what the lesson is about.
struct GuideInfo {
    eng::Point centre;
    int type = 0;
    float radius = 120;
    float captionFloor = 0;
};
