#pragma once
#include "engine/core/Node.h"

namespace eng {

/// The root of what is on screen: one scene runs at a time (the director's). It covers the
/// design screen and is placed by its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
};

}  // namespace eng
