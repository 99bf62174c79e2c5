#pragma once
#include "engine/core/Node.h"

namespace eng {
class Sprite;
class TMXTiledMap;
}  // namespace eng

/// A sunbeam on the level map: a glow with a ray over its top-right corner that sways slowly.
class SunchineNode : public eng::Node {
public:
    /// Z of the glow in the map; the ray stands one above it.
    static constexpr int kSunchineZ = 22222;

    /// Adds the glow at `point` (map points), the swaying ray and the node itself to `map`.
    static SunchineNode* createWithMap(eng::TMXTiledMap* map, eng::Point point);

    eng::Sprite* getSprite() const { return m_sprite; }
    eng::Sprite* getForgroundSprite() const { return m_forgroundSprite; }
    void setForgroundSprite(eng::Sprite* sprite) { m_forgroundSprite = sprite; }

    bool init(eng::TMXTiledMap* map, eng::Point point);
    using eng::Node::init;

private:
    SunchineNode() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    eng::TMXTiledMap* m_map = nullptr;
    eng::Sprite* m_sprite = nullptr;           // owned by the map
    eng::Sprite* m_forgroundSprite = nullptr;  // owned by the map
};
