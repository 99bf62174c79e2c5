#pragma once
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionFade.h"

namespace vorn::test {

/// The first node of kind T in `node`'s tree, itself included, breadth by child order; or null.
template <class T>
T* findNodeIn(eng::Node* node) {
    if (!node) return nullptr;
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (eng::Node* child : node->getChildren())
        if (T* found = findNodeIn<T>(child)) return found;
    return nullptr;
}

/// The first node of kind T in the running scene (inside a fade's incoming scene too), or null.
template <class T>
T* shownNode() {
    eng::Scene* running = eng::Director::shared().getRunningScene();
    if (auto* fade = dynamic_cast<eng::TransitionFade*>(running)) running = fade->getInScene();
    return findNodeIn<T>(running);
}

}  // namespace vorn::test
