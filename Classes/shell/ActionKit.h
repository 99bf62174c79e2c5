#pragma once
#include <cstdint>

#include "Classes/shell/Singleton.h"

namespace eng {
class Node;
}

/// Two stock actions: the endless pulse of shop icons and the delayed fade of life bars.
class ActionKit : public Singleton<ActionKit> {
public:
    static ActionKit* sharedActionKit() { return getInstance(); }

    /// Runs on `node`, forever: scale to scaleA, then to scaleB, each over `duration` seconds.
    /// Does nothing for a null node.
    void scaleRepeatForeverAction(eng::Node* node, float scaleA, float scaleB, float duration);

    /// Stops every action of `node`, then fades it to `opacity` over `duration` seconds,
    /// after a 1 s pause when `delayed` is true.
    void fadeToAction(eng::Node* node, float duration, std::uint8_t opacity, bool delayed);

private:
    friend class Singleton<ActionKit>;
    ActionKit() = default;
};
