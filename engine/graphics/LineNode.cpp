/*
 * Keeps two end points, a width and a colour and passes them to the renderer on each draw.
 */
#include "engine/graphics/LineNode.h"

#include "engine/core/Renderer.h"

namespace eng {

LineNode* LineNode::create(Point from, Point to, float width, Color4B color) {
    return createAutoreleased<LineNode>(from, to, width, color);
}

bool LineNode::init(Point from, Point to, float width, Color4B color) {
    if (!Node::init()) return false;
    setPoints(from, to);
    m_width = width;
    m_lineColor = color;
    return true;
}

void LineNode::setPoints(Point from, Point to) {
    m_from = from;
    m_to = to;
}

void LineNode::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    Color4B color = m_lineColor;
    // Multiplying before dividing keeps precision: alpha 128 at opacity 128 gives 16384 / 255, cut
    // to 64.
    color.a = static_cast<std::uint8_t>(color.a * getDisplayedOpacity() / 255);
    renderer.drawLine(nodeToWorld, m_from, m_to, m_width, color);
}

}  // namespace eng
