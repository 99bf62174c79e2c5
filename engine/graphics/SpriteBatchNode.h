#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/core/Node.h"

namespace eng {

class Texture2D;

/// A parent for many sprites of one texture. Its children (sprites only, of its texture) are
/// drawn in (z, arrival) order; because they share the texture the renderer sends them as one
/// draw call. Other children are refused with a log line.
class SpriteBatchNode : public Node {
public:
    /// The image file (asset name); null when it is missing (logged, counted).
    /// `capacity` is a hint for the expected number of children.
    static SpriteBatchNode* create(const std::string& imageName, int capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = 29);

    ~SpriteBatchNode() override;
    Texture2D* getTexture() const { return m_texture.get(); }
    void addChild(Node* child, int z, int tag) override;
    using Node::addChild;

    using Node::init;
    bool init(Texture2D* texture, int capacity);

protected:
    SpriteBatchNode();
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

private:
    RefPtr<Texture2D> m_texture;
};

}  // namespace eng
