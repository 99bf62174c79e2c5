#pragma once
#include "engine/core/Node.h"

namespace eng {

/// Draws its children only inside a rectangle of its own space (a scissor test): the rolling
/// counter shows one digit of its strip this way. The rectangle is mapped to the screen with the
/// node's transform; under rotation the clip is the rectangle's axis-aligned hull.
class ClippingNode : public Node {
public:
    /// `clipRect` in node points.
    static ClippingNode* create(const Rect& clipRect);
    void setClipRect(const Rect& clipRect) { m_clipRect = clipRect; }
    const Rect& getClipRect() const { return m_clipRect; }

    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

    using Node::init;
    bool init(const Rect& clipRect);

protected:
    ClippingNode() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    Rect m_clipRect;
};

}  // namespace eng
