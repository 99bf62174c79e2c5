#pragma once
#include "engine/core/Node.h"

namespace eng {

/// A straight line of a colour and width between two points of the node's own space, drawn as
/// a filled band (a width of 7 is 7 points across, whatever the window's scale).
class LineNode : public Node {
public:
    static LineNode* create(Point from, Point to, float width, Color4B color);
    void setPoints(Point from, Point to);
    Point getFrom() const { return m_from; }
    Point getTo() const { return m_to; }
    void setLineWidth(float width) { m_width = width; }
    float getLineWidth() const { return m_width; }
    void setLineColor(Color4B color) { m_lineColor = color; }
    Color4B getLineColor() const { return m_lineColor; }

    /// The line colour's alpha is multiplied by the displayed opacity.
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

    using Node::init;
    bool init(Point from, Point to, float width, Color4B color);

protected:
    LineNode() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Point m_from;
    Point m_to;
    float m_width = 1;
    Color4B m_lineColor{0, 0, 0, 255};
};

}  // namespace eng
