#pragma once
#include "engine/base/Geometry.h"
#include "engine/core/Node.h"

namespace eng {
class TMXTiledMap;
}

/// One point of a road that enemies walk, in map points. It draws nothing; the level world adds
/// it to the map and chains the points of a road in map order.
class Waypoint : public eng::Node {
public:
    /// A waypoint at `point` of `map` (not owned), autoreleased and not yet added anywhere.
    static Waypoint* createWithMap(eng::TMXTiledMap* map, eng::Point point);

    virtual eng::TMXTiledMap* getGameMap() const { return m_gameMap; }
    virtual void setGameMap(eng::TMXTiledMap* map) { m_gameMap = map; }
    /// The following waypoint of the same road; null at the road's end, where enemies reach the Vorn.
    virtual Waypoint* getNextWayPoint() const { return m_nextWayPoint; }
    virtual void setNextWayPoint(Waypoint* next) { m_nextWayPoint = next; }
    const eng::Point& getMyPoint() const { return m_point; }

    using eng::Node::init;
    bool init(eng::TMXTiledMap* map, eng::Point point);

protected:
    Waypoint() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    eng::TMXTiledMap* m_gameMap = nullptr;
    Waypoint* m_nextWayPoint = nullptr;
    eng::Point m_point;
};
