/*
 * Draws a level's map with its roads, doors and placed objects on top, and sums up the level in
 * one line. init loads the tiled map and hangs the overlays on that map node, so they share its
 * coordinates and move with it. Roads and doors come from MapRoads, while the other things are
 * read straight from the map's object groups. The draw helpers return counts, which init joins
 * with the totals of the wave script.
 */
#include "host/desktop/LevelMapView.h"

#include <cmath>

#include "Classes/data/LevelManager.h"
#include "Classes/data/MapObjects.h"
#include "Classes/data/MapRoads.h"
#include "Classes/data/PropKinds.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/LineNode.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

// Above every tile and below nothing the gallery adds.
constexpr int kRoadZ = 10, kDoorZ = 11, kThingZ = 12, kLabelZ = 13;
constexpr float kRoadWidth = 5;

// Road 1 to 4, told apart from the ground and from each other.
const eng::Color4B kRoadColours[MapRoads::kRoadCount] = {
    {235, 40, 40, 200}, {40, 110, 240, 200}, {250, 200, 20, 220}, {230, 60, 230, 200}};
const eng::Color4B kEntryDoorColour{170, 80, 255, 255};
const eng::Color4B kExitDoorColour{60, 210, 255, 255};
const eng::Color4B kJumpColour{200, 140, 255, 150};

// Half the size is added to the object's corner: x 100 with width 40 gives 120.
eng::Point centreOf(const eng::Dictionary& object) {
    return eng::Point(object.floatForKey("x") + object.floatForKey("width") / 2,
                      object.floatForKey("y") + object.floatForKey("height") / 2);
}

void addLine(eng::Node* map, eng::Point from, eng::Point to, float width, eng::Color4B colour, int z) {
    map->addChild(eng::LineNode::create(from, to, width, colour), z);
}

void addLabel(eng::Node* map, const std::string& text, eng::Point at, eng::Color3B colour) {
    eng::Label* label = eng::Label::create(text, "sans", 13);
    // Without a label only the text is lost; the rest of the view still draws.
    if (!label) return;
    label->setColor(colour);
    label->setPosition(at);
    map->addChild(label, kLabelZ);
}

// A picture (a sprite frame, or an image file when `isFile`) at a map point.
void addThing(eng::Node* map, const std::string& picture, eng::Point at, float turn = 0, bool isFile = false) {
    eng::Sprite* sprite = isFile ? eng::Sprite::create(picture) : eng::Sprite::createWithSpriteFrameName(picture);
    sprite->setPosition(at);
    sprite->setRotation(turn);
    map->addChild(sprite, kThingZ);
}

// Clockwise turn of the road-arrow picture (drawn pointing up) for each "Direction".
float arrowTurn(int direction) {
    // 1 turns the arrow to point down, 3 to the right and 4 to the left; any other value, 0 for
    // instance, leaves it pointing up.
    switch (direction) {
    case 1: return 180;
    case 3: return 90;
    case 4: return -90;
    default: return 0;
    }
}

// The roads an enemy walks, the door jumps as thin lines, the number of each road where it
// comes onto the map.
int drawRoads(eng::Node* map, const MapRoads& roads, float mapHeight) {
    int drawn = 0;
    for (int number = 1; number <= MapRoads::kRoadCount; ++number) {
        const auto pieces = roads.walkedPieces(number);
        // A road without pieces is not counted, and front() below needs at least one piece.
        if (pieces.empty()) continue;
        ++drawn;
        // Roads are numbered from 1, the colours from 0.
        const eng::Color4B colour = kRoadColours[number - 1];
        eng::Point previousEnd = pieces.front().first;
        for (const auto& [from, to] : pieces) {
            // A piece that does not start where the last one ended follows a door jump. Pieces
            // (0,0)-(50,0) and (200,80)-(300,80) get a thin line from (50,0) to (200,80). The
            // first piece draws none, since previousEnd begins as its own start.
            if (from != previousEnd) addLine(map, previousEnd, from, 2, kJumpColour, kRoadZ);
            addLine(map, from, to, kRoadWidth, colour, kRoadZ);
            previousEnd = to;
        }
        for (const eng::Point& waypoint : roads.road(number))
            addLine(map, waypoint - eng::Point(4, 0), waypoint + eng::Point(4, 0), 8, colour, kRoadZ);
        const eng::Point start = roads.road(number).front();
        // The number stands 14 to the right of the road's start and at most 12 below the map's top
        // edge, so that a road starting off the map still shows it: on a map 640 high, a start at
        // 700 puts the label at 628.
        addLabel(map, std::to_string(number), eng::Point(start.x + 14, std::min(start.y, mapHeight - 12)),
                 eng::Color3B{colour.r, colour.g, colour.b});
    }
    return drawn;
}

int drawDoors(eng::Node* map, const MapRoads& roads) {
    for (const MapDoor& door : roads.doors()) {
        const eng::Color4B colour = door.leadsSomewhere() ? kEntryDoorColour : kExitDoorColour;
        const eng::Rect& box = door.box;
        const eng::Point corners[] = {{box.minX(), box.minY()}, {box.maxX(), box.minY()}, {box.maxX(), box.maxY()},
                                      {box.minX(), box.maxY()}};
        // The remainder closes the outline: side 3 runs from corner 3 back to corner 0.
        for (int i = 0; i < 4; ++i) addLine(map, corners[i], corners[(i + 1) % 4], 2, colour, kDoorZ);
        // A door "a" that leads to "b" reads "a > b"; one that leads nowhere shows just its name.
        const std::string text = door.name + (door.leadsSomewhere() ? " > " + door.next : "");
        addLabel(map, text, eng::Point(box.midX(), box.maxY() + 8), eng::Color3B{colour.r, colour.g, colour.b});
    }
    return static_cast<int>(roads.doors().size());
}

// The objects the level's loaders turn into things; answers how many props there are.
int drawObjects(eng::Node* map, const eng::TMXTiledMap& tiles) {
    forEachMapObject(tiles, "actor", [&](const eng::Dictionary& object) {
        const std::string name = object.stringForKey("name");
        if (name == "vorn") addThing(map, "vorn_normal_anim01.png", centreOf(object));
        else if (name == "xueliang") addThing(map, "life_heart_bg.png", centreOf(object));
        else if (name == "xingxing") addThing(map, "star_rotate01.png", centreOf(object));
        else if (name == "jiantou")
            addThing(map, "road_sign01.png", centreOf(object), arrowTurn(object.intForKey("Direction")));
    });
    forEachMapObject(tiles, "player", [&](const eng::Dictionary& object) {
        // The last argument marks this picture as an image file rather than a sprite frame.
        if (object.stringForKey("name") == "role") addThing(map, "spring_shoot/spring_base.png", centreOf(object), 0, true);
    });
    forEachMapObject(tiles, "gear", [&](const eng::Dictionary& object) {
        const std::string name = object.stringForKey("name");
        const std::string rotation = object.stringForKey("rotation");
        // The property is read as text: empty, "0" and "false" leave the wire as drawn, and any
        // other value turns it by a fixed 90 degrees, whatever number it holds.
        const bool turned = !rotation.empty() && rotation != "0" && rotation != "false";
        if (name == "ware") addThing(map, "elec_ware_anim1.png", centreOf(object), turned ? 90 : 0);
        else if (name == "shuijing") addThing(map, "actor_crystail_ice_01.png", centreOf(object));
    });
    int props = 0;
    forEachMapObject(tiles, "collactor", [&](const eng::Dictionary& object) {
        // Counted before the name is looked up, so a prop of unknown kind is in the total although
        // no picture is drawn for it.
        ++props;
        if (const PropKind* kind = propKindNamed(object.stringForKey("name"))) addThing(map, kind->image, centreOf(object));
    });
    return props;
}

std::string counted(int count, const std::string& one, const std::string& many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

LevelMapView* LevelMapView::create(const std::string& mapName, const std::string& wavePath) {
    return eng::createAutoreleased<LevelMapView>(mapName, wavePath);
}

bool LevelMapView::init(const std::string& mapName, const std::string& wavePath) {
    if (!Node::init()) return false;
    eng::TMXTiledMap* map = eng::TMXTiledMap::create(mapName);
    if (!map) return false;
    addChild(map);
    setContentSize(map->getContentSize());

    const MapRoads roads = MapRoads::read(*map);
    const int roadCount = drawRoads(map, roads, map->getContentSize().height);
    const int doorCount = drawDoors(map, roads);
    const int props = drawObjects(map, *map);

    // drawDoors counts single doors, so two of them make one pair: 4 doors read as "2 door pairs".
    m_summary = counted(roadCount, "road", "roads") + ", " + counted(doorCount / 2, "door pair", "door pairs") + ", " + counted(props, "prop", "props");
    if (!wavePath.empty()) {
        int enemies = 0;
        const auto waves = LevelManager().readWaveScript(wavePath);
        // A wave's size is its number of enemies: waves of 5 and 8 add ", 2 waves, 13 enemies".
        for (const auto& wave : waves) enemies += static_cast<int>(wave.size());
        m_summary += ", " + counted(static_cast<int>(waves.size()), "wave", "waves") + ", " + counted(enemies, "enemy", "enemies");
    }
    return true;
}
