/*
 * Builds a waypoint node that stores its map and point; its next link starts null.
 */
#include "Classes/world/Waypoint.h"

Waypoint* Waypoint::createWithMap(eng::TMXTiledMap* map, eng::Point point) {
    return eng::createAutoreleased<Waypoint>(map, point);
}

bool Waypoint::init(eng::TMXTiledMap* map, eng::Point point) {
    if (!Node::init()) return false;
    m_gameMap = map;
    m_point = point;
    return true;
}
