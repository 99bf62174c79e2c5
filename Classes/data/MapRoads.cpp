/*
 * Reads the roads and doors of a map once, then answers questions about them without the map. The
 * main one is which straight pieces an enemy covers on a road: each leg between waypoints is
 * sampled in small steps, and where a linked door comes within reach the leg is cut and goes on
 * from the exit door's centre. The links are looked up by name at each test, not stored.
 */
#include "Classes/data/MapRoads.h"

#include <cmath>

#include "Classes/data/MapObjects.h"

namespace {

eng::Rect rectOf(const eng::Dictionary& object) {
    return eng::Rect(object.floatForKey("x"), object.floatForKey("y"), object.floatForKey("width"),
                     object.floatForKey("height"));
}

eng::Point centreOf(const eng::Rect& rect) { return eng::Point(rect.midX(), rect.midY()); }

float distance(eng::Point a, eng::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A walk gives up after this many door jumps: two doors that lead into each other's reach
// would otherwise send an enemy round for ever.
constexpr int kMostJumps = 8;
// Steps of the walk along a piece, in points; enemies step at most 4 points a frame.
constexpr float kWalkStep = 2;

}  // namespace

MapRoads MapRoads::read(const eng::TMXTiledMap& map) {
    MapRoads roads;
    forEachMapObject(map, "waypoint", [&](const eng::Dictionary& object) {
        const std::string name = object.stringForKey("name");
        for (int number = 1; number <= kRoadCount; ++number)
            if (name == "point" + std::to_string(number))
                roads.m_roads[static_cast<std::size_t>(number - 1)].push_back(centreOf(rectOf(object)));
    });
    forEachMapObject(map, "door", [&](const eng::Dictionary& object) {
        roads.m_doors.push_back({object.stringForKey("name"), object.stringForKey("next"), rectOf(object)});
    });
    return roads;
}

// Road numbers start at 1 and the array at 0, so "point1" is held at index 0. The static empty
// vector gives a bad number something to refer to after the call returns.
const std::vector<eng::Point>& MapRoads::road(int number) const {
    static const std::vector<eng::Point> none;
    if (number < 1 || number > kRoadCount) return none;
    return m_roads[static_cast<std::size_t>(number - 1)];
}

const MapDoor* MapRoads::exitOf(const MapDoor& door) const {
    if (!door.leadsSomewhere()) return nullptr;
    for (const MapDoor& other : m_doors)
        if (other.name != door.name && other.name == door.next) return &other;
    return nullptr;
}

// Samples the piece every 2 points from its start: a piece of length 5 is tested at 0, 2 and 4. A
// piece of length 0 is tested once, with t held at 0 to avoid dividing by zero. When several doors
// are in reach, the first in map order wins.
const MapDoor* MapRoads::doorReachedBetween(eng::Point from, eng::Point to, eng::Point& reachedAt) const {
    const float length = distance(from, to);
    for (float walked = 0; walked <= length; walked += kWalkStep) {
        const float t = length > 0 ? walked / length : 0;
        const eng::Point at(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
        for (const MapDoor& door : m_doors) {
            if (exitOf(door) && distance(at, centreOf(door.box)) <= kDoorReach) {
                reachedAt = at;
                return &door;
            }
        }
    }
    return nullptr;
}

std::vector<std::pair<eng::Point, eng::Point>> MapRoads::walkedPieces(int number) const {
    std::vector<std::pair<eng::Point, eng::Point>> pieces;
    const std::vector<eng::Point>& points = road(number);
    if (points.empty()) return pieces;
    eng::Point here = points.front();
    int jumps = 0;
    for (std::size_t next = 1; next < points.size(); ++next) {
        eng::Point reachedAt;
        // The jumps are counted over the whole road, not per waypoint. After the eighth, doors are
        // ignored and the remaining waypoints are joined by straight pieces, so the loop ends.
        while (const MapDoor* door = jumps < kMostJumps ? doorReachedBetween(here, points[next], reachedAt) : nullptr) {
            pieces.emplace_back(here, reachedAt);
            here = centreOf(exitOf(*door)->box);
            ++jumps;
        }
        pieces.emplace_back(here, points[next]);
        here = points[next];
    }
    return pieces;
}
