#pragma once
#include "engine/core/Scene.h"

namespace eng {
class Node;
}

/// A small scene that shows every drawing piece of the engine at once, until the game itself
/// takes over the host: sprites (plain, turning, mirrored, tinted, faded, in a batch), text in
/// Chinese and Latin, a char-map number, an action sequence, two rubber bands and a rolling
/// digit clipped to its window, a window onto the chapter map and a layout button that answers
/// the mouse. Its pictures are drawn in code; only the map comes from the assets.
class DemoScene : public eng::Scene {
public:
    static DemoScene* create();
    bool init() override;

private:
    void rollCounter(float elapsed);

    eng::Node* m_counterStrip = nullptr;  // child of the clipping window
    int m_digit = 0;
};
