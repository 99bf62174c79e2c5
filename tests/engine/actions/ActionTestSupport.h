#pragma once
#include <functional>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/HeadlessFixture.h"

namespace vorn::test {

/// A running scene with one node at (100, 100), scale 1, no turn, opaque white.
class ActionFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        scene = runScene();
        node = eng::Node::create();
        node->setPosition(100, 100);
        scene->addChild(node);
    }

    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
};

}  // namespace vorn::test
