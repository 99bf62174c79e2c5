/*
 * Wraps the node's normal visit in a pushClip and popClip pair, so nested clips narrow each other
 * and the outer one returns afterwards.
 */
#include "engine/graphics/ClippingNode.h"

#include "engine/core/Renderer.h"

namespace eng {

ClippingNode* ClippingNode::create(const Rect& clipRect) { return createAutoreleased<ClippingNode>(clipRect); }

bool ClippingNode::init(const Rect& clipRect) {
    if (!Node::init()) return false;
    m_clipRect = clipRect;
    return true;
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    // Leaving before the push keeps the clip stack balanced.
    if (!isVisible()) return;
    const AffineTransform nodeToWorld = nodeToParentTransform().then(parentToWorld);
    renderer.pushClip(nodeToWorld.apply(m_clipRect));
    Node::visit(renderer, parentToWorld);
    renderer.popClip();
}

}  // namespace eng
