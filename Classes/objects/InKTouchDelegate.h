#pragma once
#include "engine/base/Geometry.h"

namespace eng {
class Node;
}

/// Told of the touches on an ink blot; `ink` is the blot's node, `point` in map points.
class InKTouchDelegate {
public:
    virtual ~InKTouchDelegate() = default;
    virtual void inkTouchBegan(eng::Node* ink, eng::Point point) = 0;
    virtual void inkTouchMoved(eng::Node* ink, eng::Point point) = 0;
    virtual void inkTouchEnded(eng::Node* ink, eng::Point point) = 0;
};
