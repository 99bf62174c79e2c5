/*
 * Builds an autoreleased door over a box; a null map is accepted and leaves the door without a
 * parent.
 */
#include "Classes/world/Door.h"

#include "engine/tmx/TMXTiledMap.h"

Door* Door::createWithMap(eng::TMXTiledMap* map, const eng::Rect& box) { return eng::createAutoreleased<Door>(map, box); }

bool Door::init(eng::TMXTiledMap* map, const eng::Rect& box) {
    if (!Node::init()) return false;
    if (map) map->addChild(this);
    m_map = map;
    m_box = box;
    return true;
}
