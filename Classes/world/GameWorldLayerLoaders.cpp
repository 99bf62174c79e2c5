// The loaders that turn a level map's object groups into roads, doors, markers and entities.

#include "Classes/data/ENTIY_DATA.h"
#include "Classes/hud/GameWorldScene.h"
#include "Classes/objects/Gear4ElectrifiedWire.h"
#include "Classes/objects/Gear4FlyBirds.h"
#include "Classes/objects/Gear4Vorn.h"
#include "Classes/objects/Gear4Wall.h"
#include "Classes/objects/SpriteCrystal.h"
#include "Classes/objects/StarNode.h"
#include "Classes/objects/SunchineNode.h"
#include "Classes/shell/AnimationEngine.h"
#include "Classes/shell/MessageNames.h"
#include "Classes/world/Door.h"
#include "Classes/world/GameWorldLayer.h"
#include "Classes/world/MapObject.h"
#include "Classes/world/PropTable.h"
#include "Classes/world/Waypoint.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/events/NotificationCenter.h"
#include "engine/graphics/Sprite.h"
#include "engine/tmx/TMXObjectGroup.h"
#include "engine/tmx/TMXTiledMap.h"

namespace {

// Each loader asks requireGroup for an object group, walks it with forEachObject and turns the
// matching MapObjects into nodes or entities. A missing group is reported and then treated as
// empty, so the level still loads. Doors and waypoints are linked in a second pass, once their
// whole group has been read. The prop loader also sets the counters that the frame step counts
// down as props break. The map, the physics world and the layer's arrays must exist before these
// loaders run.
const char* const kRoadNames[GameWorldLayer::kRoadCount] = {"point1", "point2", "point3", "point4"};

// Road 1..4 of a waypoint object's name; 0 for any other name.
int roadOfWaypoint(const std::string& name) {
    for (int road = 1; road <= GameWorldLayer::kRoadCount; ++road) {
        if (name == kRoadNames[road - 1]) return road;
    }
    return 0;
}

// Calls `visit` with each object of `group` in map order; nothing for a missing group.
template <class Visit>
void forEachObject(const eng::TMXObjectGroup* group, const std::string& mapFile, Visit visit) {
    if (!group) return;
    const eng::Array& objects = *group->getObjects();
    for (std::size_t i = 0; i < objects.count(); ++i) {
        const auto* object = objects.objectAtIndexAs<eng::Dictionary>(i);
        // An entry that is not a dictionary ends the walk, so the objects after it are not
        // visited.
        if (!object) break;
        visit(MapObject(*object, mapFile));
    }
}

// Clockwise degrees of a road arrow for its "Direction" 1..4; false for any other value.
bool arrowRotation(int direction, float& degrees) {
    static const float kDegrees[] = {180, 0, 90, -90};
    // Checked before the lookup, since a direction of 0 would index the table at -1. On false
    // `degrees` is left as it was.
    if (direction < 1 || direction > 4) return false;
    degrees = kDegrees[direction - 1];
    return true;
}

// A map can mark a door without an exit in two ways, by an empty "next" or by the word "null".
bool isNoDoor(const std::string& name) { return name.empty() || name == "null"; }

}  // namespace

// May return null, which forEachObject accepts. The insert succeeds just the first time for a
// name, so "actor", which three loaders ask for, is reported once. The "group " prefix keeps these
// keys apart from the "prop " keys and log lines in the same set.
eng::TMXObjectGroup* GameWorldLayer::requireGroup(const std::string& name) {
    eng::TMXObjectGroup* group = m_tiledMap->objectGroupNamed(name);
    if (!group && m_reportedOnce.insert("group " + name).second)
        eng::reportMissingAsset("object group \"" + name + "\" of a level map", m_tiledMap->getFileName());
    return group;
}

// The line itself is the key, so a timer can call this on each tick and still write it once. A
// line with changing text in it would be logged anew for each variant.
void GameWorldLayer::logOncePerLevel(const std::string& line) {
    if (m_reportedOnce.insert(line).second) eng::logInfo("%s", line.c_str());
}

void GameWorldLayer::load_doors() {
    forEachObject(requireGroup("door"), m_tiledMap->getFileName(), [this](const MapObject& object) {
        Door* door = Door::createWithMap(m_tiledMap.get(), object.rect());
        door->setName(object.name());
        door->setNextName(object.text("next"));
        m_doorArray->addObject(door);
    });
    // Linking waits until the whole group is read, because a door may name one that comes later in
    // the map.
    linkDoors();
}

// Looks up each door's next name among all doors. The first match in map order wins, so of two
// doors with the same name the later one is not reached. A name that matches nothing leaves the
// door without a next door.
void GameWorldLayer::linkDoors() {
    const eng::Array& doors = *m_doorArray;
    for (std::size_t i = 0; i < doors.count(); ++i) {
        Door* door = doors.objectAtIndexAs<Door>(i);
        const std::string next = door->getNextName();
        if (isNoDoor(next)) continue;
        for (std::size_t j = 0; j < doors.count(); ++j) {
            Door* exit = doors.objectAtIndexAs<Door>(j);
            // A door named like its own next door leads nowhere rather than to itself.
            if (exit->getName() != door->getName() && exit->getName() == next) {
                door->setNextDoor(exit);
                break;
            }
        }
    }
}

void GameWorldLayer::load_way_points() {
    forEachObject(requireGroup("waypoint"), m_tiledMap->getFileName(), [this](const MapObject& object) {
        const int road = roadOfWaypoint(object.name());
        // Leaves the callback for this object alone; the walk goes on with the next one.
        if (road == 0) return;
        Waypoint* waypoint = Waypoint::createWithMap(m_tiledMap.get(), object.centre());
        m_tiledMap->addChild(waypoint, kWaypointZ);
        // Waypoints join their road in map order, and chainRoads makes that order the walking
        // order, so the order of the objects in the map matters.
        m_roads[road - 1]->addObject(waypoint);
    });
    chainRoads();
}

// Links each waypoint to the one after it on the same road. The last one asks for the index one
// past the end, so how a road ends depends on what the array answers there.
void GameWorldLayer::chainRoads() {
    for (const auto& road : m_roads) {
        for (std::size_t i = 0; i < road->count(); ++i)
            road->objectAtIndexAs<Waypoint>(i)->setNextWayPoint(road->objectAtIndexAs<Waypoint>(i + 1));
    }
}

void GameWorldLayer::init_starNode() {
    forEachObject(requireGroup("actor"), m_tiledMap->getFileName(), [this](const MapObject& object) {
        if (object.name() != "xingxing") return;
        if (StarNode* star = StarNode::createWithMap(m_tiledMap.get(), object.centre())) m_starArray->addObject(star);
    });
}

// Shares the "actor" group with the stars and the road arrows and picks its objects by name.
// Unlike the stars, these nodes are not kept in an array of the layer.
void GameWorldLayer::init_sunchineNode() {
    forEachObject(requireGroup("actor"), m_tiledMap->getFileName(), [this](const MapObject& object) {
        if (object.name() == "yangguang") SunchineNode::createWithMap(m_tiledMap.get(), object.centre());
    });
}

void GameWorldLayer::loadGear() {
    // Gold mode gets no gear and no Vorn from here, which is why msg_notify tests m_vorn before
    // using it.
    if (isGoldMode()) return;
    forEachObject(requireGroup("gear"), m_tiledMap->getFileName(), [this](const MapObject& object) {
        const std::string name = object.name();
        if (name == "ware") addWire(object);
        if (name == "shuijing") addCrystal(object);
    });
    // The Vorn does not come from the "gear" group, so it is made even when that group is missing.
    ENTIY_DATA vorn;
    vorn.animationName = "vorn_normal_animation";
    vorn.imageName = "vorn_normal_anim01.png";
    m_vorn = Gear4Vorn::createWithTiledMap(vorn, m_tiledMap.get());
}

void GameWorldLayer::loadCollactor() {
    eng::TMXObjectGroup* group = requireGroup("collactor");
    // Every object counts, known or not, so a level whose map holds a stray object is never cleared.
    m_collactorTotal = group ? static_cast<int>(group->getObjects()->count()) : 0;
    // hitProp counts this down as props break and tells the scene when it reaches 0, while
    // m_collactorTotal keeps the full number.
    m_collactorLeft = m_collactorTotal;
    forEachObject(group, m_tiledMap->getFileName(), [this](const MapObject& object) {
        const std::string name = object.name();
        const PropRow* row = PropTable::find(name);
        if (!row) {
            // Reported once per name, however many objects in the map carry it.
            if (m_reportedOnce.insert("prop " + name).second)
                eng::reportMissingAsset("prop the level knows", m_tiledMap->getFileName() + " (" + object.describe() + ")");
            return;
        }
        const ENTIY_DATA record = PropTable::recordFor(object, *row);  // reads, and reports, the object's numbers
        if (row->isCloud)
            addThunderCloud(record);
        else
            addWall(record, *row);
    });
}

// Makes a breakable prop and gives it what the hit code needs. If the factory fails, nothing is
// registered.
void GameWorldLayer::addWall(const ENTIY_DATA& record, const PropRow& row) {
    Gear4Wall* wall = Gear4Wall::createWithTiledMap(record, m_tiledMap.get(), m_world.get());
    if (!wall) return;
    wall->setGameWorldLayer(this);
    GameUserInfo identity;
    identity.kind = row.kind;
    // The name comes from the prop table's row, not from the map object. hitProp compares it with
    // "liwu", "wall" and "feiji" to choose a counter, so a changed recordName changes what is
    // counted.
    identity.name = row.recordName;
    wall->setUserInfo(identity);
    wall->setGoldLabelPoint(GameWorldScene::m_gGdPoint);
    // hitProp takes the prop out of this array again when it is destroyed.
    m_gearArray->addObject(wall);
}

void GameWorldLayer::load_road_jiantou() {
    if (isGoldMode()) return;
    forEachObject(requireGroup("actor"), m_tiledMap->getFileName(), [this](const MapObject& object) {
        if (object.name() == "jiantou") addRoadArrow(object);
    });
}

// An arrow without a usable direction is reported and left out, not drawn pointing the wrong way.
// Direction 3, for example, turns the sprite by 90 degrees.
void GameWorldLayer::addRoadArrow(const MapObject& object) {
    float degrees = 0;
    if (!arrowRotation(object.wholeNumber("Direction"), degrees)) {
        eng::reportMissingAsset("road arrow direction 1 to 4", m_tiledMap->getFileName() + " (" + object.describe() + ")");
        return;
    }
    eng::Sprite* arrow = eng::Sprite::createWithSpriteFrameName("road_sign01.png");
    arrow->setRotation(degrees);
    m_tiledMap->addChild(arrow, kRoadArrowZ);
    arrow->setPosition(object.centre());
    // Without the animation the arrow still stands on the road, showing its still frame.
    if (eng::Animate* turn = AnimationEngine::sharedEngine()->getAnimateByName("road_sign_anim"))
        arrow->runAction(eng::RepeatForever::create(turn));
}

void GameWorldLayer::addWire(const MapObject& object) {
    ENTIY_DATA record;
    record.animationName = "elecware_anim";
    record.imageName = "elec_ware_anim1.png";
    record.hp = 100;
    record.position = object.centre();
    // The layer's own enemy array, which every wave refills: the wire always sees the living.
    Gear4ElectrifiedWire* wire = Gear4ElectrifiedWire::createWithTiledMap(record, m_tiledMap.get(), m_enemyArray.get());
    // The "rotation" flag gives the wire's sprite a quarter turn; without it the sprite keeps its
    // own angle.
    if (wire && object.flag("rotation")) wire->getBindSprite()->setRotation(90);
}

// Sets up both directions of the crystal's dealings: its touch comes back through the delegate to
// crystalTouchEnded, and the reward message reaches reward_from_crystal.
void GameWorldLayer::addCrystal(const MapObject& object) {
    eng::NotificationCenter::shared().addObserver(this, [this](eng::Ref* sender) { reward_from_crystal(sender); },
                                                  msg::reward_from_crystal);
    SpriteCrystal* crystal = SpriteCrystal::creatWithPositionInTiledMap();
    crystal->setCrystalTouchEndDelegate(this);
    // The tag matters, since reward_from_crystal finds the crystal by it and not by a stored
    // pointer.
    m_tiledMap->addChild(crystal, kCrystalZ, kCrystalTag);
    crystal->setPosition(object.centre());
}

// Uses the bird class for the cloud, but with a default GameUserInfo where addWall copies the
// row's kind and name.
void GameWorldLayer::addThunderCloud(const ENTIY_DATA& record) {
    Gear4FlyBirds* cloud = Gear4FlyBirds::createWithTiledMap(record, m_tiledMap.get(), m_world.get());
    if (!cloud) return;
    cloud->setUserInfo(GameUserInfo());
    m_gearArray->addObject(cloud);
}

int GameWorldLayer::getAwardTypebyId(int dropId) { return PropTable::awardTypeForDrop(dropId); }
