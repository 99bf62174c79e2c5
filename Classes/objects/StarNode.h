#pragma once
#include "engine/core/Node.h"

namespace eng {
class Sprite;
class TMXTiledMap;
}  // namespace eng

/// A star marker on the level map. An enemy that has just set off cannot be shot until its
/// sprite has left every star's sprite (`getSprite`).
class StarNode : public eng::Node {
public:
    /// Z of the star's sprite in the map: above everything else on it.
    static constexpr int kStarZ = 99999999;

    /// Adds the star ("start0.png" at `point`, map points) and the node itself to `map`.
    /// No animation runs until one of the two below is called.
    static StarNode* createWithMap(eng::TMXTiledMap* map, eng::Point point);

    /// Forever: wait 2 s, turn once.
    void showNormalAnimation();
    /// An enemy set off: a wave or a spin (even odds) twice, then the
    /// resting frame and the normal animation again.
    void showEnemyStartAnimation();

    eng::TMXTiledMap* getMap() const { return m_map; }
    void setMap(eng::TMXTiledMap* map) { m_map = map; }
    eng::Sprite* getSprite() const { return m_sprite; }
    void setSprite(eng::Sprite* sprite) { m_sprite = sprite; }

    bool init(eng::TMXTiledMap* map, eng::Point point);
    using eng::Node::init;

private:
    StarNode() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

    eng::TMXTiledMap* m_map = nullptr;
    eng::Sprite* m_sprite = nullptr;  // owned by the map
};
