/*
 * Holds sprites that share one texture and guards that rule when a child is added. The texture is
 * fixed by init, and addChild compares each newcomer with it before handing it to Node.
 */
#include "engine/graphics/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace eng {

SpriteBatchNode* SpriteBatchNode::create(const std::string& imageName, int capacity) {
    return createWithTexture(TextureCache::shared().addImage(imageName), capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    return createAutoreleased<SpriteBatchNode>(texture, capacity);
}

SpriteBatchNode::SpriteBatchNode() = default;
SpriteBatchNode::~SpriteBatchNode() = default;

bool SpriteBatchNode::init(Texture2D* texture, int /*capacity: children live in the node's vector*/) {
    // Refusing a null texture here lets addChild use m_texture without a check.
    if (!texture || !Node::init()) return false;
    m_texture = texture;
    return true;
}

void SpriteBatchNode::addChild(Node* child, int z, int tag) {
    // A null child gives a null cast and is refused in the same way.
    const auto* sprite = dynamic_cast<const Sprite*>(child);
    if (!sprite) {
        logOnce("SpriteBatchNode: only sprites can be children of a sprite batch");
        return;
    }
    // A sprite that has no texture yet is accepted.
    if (sprite->getTexture() && sprite->getTexture() != m_texture.get()) {
        logOnce("SpriteBatchNode: a sprite of another texture was refused (" + m_texture->getPath() + ")");
        return;
    }
    Node::addChild(child, z, tag);
}

}  // namespace eng
