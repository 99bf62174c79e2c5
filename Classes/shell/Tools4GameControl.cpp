/*
 * Groups three helpers that keep no state between calls: a recursive walk that pauses or resumes a
 * node tree, a fade into another scene, and a circle overlap test.
 */
#include "Classes/shell/Tools4GameControl.h"

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/TransitionFade.h"

namespace {
constexpr float kSceneFadeSeconds = 0.5f;
}

void Tools4GameControl::operateAllSchedulerAndActions(eng::Node* node, OperateFlag flag) {
    if (!node || !node->isRunning()) return;
    switch (flag) {
    case OPERATE_PAUSE: node->pauseSchedulerAndActions(); break;
    case OPERATE_RESUME: node->resumeSchedulerAndActions(); break;
    }
    for (eng::Node* child : node->getChildren()) operateAllSchedulerAndActions(child, flag);
}

void Tools4GameControl::getTransitionScene(eng::Scene* scene) {
    eng::Director::shared().replaceScene(eng::TransitionFade::create(kSceneFadeSeconds, scene));
}

bool Tools4GameControl::collistionWithCircle(eng::Point centerA, float radiusA, eng::Point centerB,
                                             float radiusB) const {
    // The comparison is inclusive: radii 3 and 4 with centres 7 apart count as a hit, while 7.5
    // apart they do not.
    return centerA.distance(centerB) <= radiusA + radiusB;
}
