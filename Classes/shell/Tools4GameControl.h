#pragma once
#include "Classes/shell/OperateFlag.h"
#include "Classes/shell/Singleton.h"
#include "engine/base/Geometry.h"

namespace eng {
class Node;
class Scene;
}

/// Freezes and thaws node subtrees, changes scenes with a fade, tests circles for overlap.
class Tools4GameControl : public Singleton<Tools4GameControl> {
public:
    /// Made on first use; lives until purge(), which the game never calls.
    static Tools4GameControl* sharedTools4GameControl() { return getInstance(); }

    /// Pauses or resumes the selectors and actions of `node` and of every running node below it,
    /// depth first in child order. A node that is not running is skipped with its whole subtree.
    void operateAllSchedulerAndActions(eng::Node* node, OperateFlag flag);

    /// Replaces the running scene with `scene` through a 0.5 s fade.
    void getTransitionScene(eng::Scene* scene);

    /// True when the circles touch or overlap (distance at most the sum of the radii).
    bool collistionWithCircle(eng::Point centerA, float radiusA, eng::Point centerB, float radiusB) const;

private:
    friend class Singleton<Tools4GameControl>;
    Tools4GameControl() = default;
};
