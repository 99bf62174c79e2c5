#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {
class TMXTiledMap;
}

/// A door of a level map as the map's "door" group gives it.
struct MapDoor {
    std::string name;
    /// Name of the door it leads to; "null" or empty for a door that leads nowhere.
    std::string next;
    /// Map points, origin at the map's bottom-left.
    eng::Rect box;

    bool leadsSomewhere() const { return !next.empty() && next != "null"; }
};

/// The roads and doors of a level map, read the way the level loads them: road k is the
/// "waypoint" objects named "pointk" in map order (their centres), doors are the "door" objects
/// in map order. A map without one of the groups has no roads or no doors.
class MapRoads {
public:
    static constexpr int kRoadCount = 4;
    /// An enemy whose centre comes this close to a door's centre goes in.
    static constexpr float kDoorReach = 53;

    static MapRoads read(const eng::TMXTiledMap& map);

    /// Road 1 to 4; empty for a road the map lacks.
    const std::vector<eng::Point>& road(int number) const;
    const std::vector<MapDoor>& doors() const { return m_doors; }
    /// The first other door named as `door`'s next, as the level links them; null when none.
    const MapDoor* exitOf(const MapDoor& door) const;

    /// The straight pieces an enemy walks along `number`, door jumps included: it walks towards
    /// each waypoint in turn, and within reach of a door that leads somewhere it comes out of the
    /// linked door and walks on towards the same waypoint. Each piece is (from, to).
    std::vector<std::pair<eng::Point, eng::Point>> walkedPieces(int number) const;

private:
    const MapDoor* doorReachedBetween(eng::Point from, eng::Point to, eng::Point& reachedAt) const;

    std::array<std::vector<eng::Point>, kRoadCount> m_roads;
    std::vector<MapDoor> m_doors;
};
