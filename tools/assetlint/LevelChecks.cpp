/*
 * Takes the level maps named by the manifest one at a time and reports what would keep a level
 * from being built or played. checkLevels loads each map, checks its groups and tiles, and then
 * reads its roads once, because both the road check and the wave check need them. A gold map gets
 * its property check in place of the wave check. Findings go straight to the shared report, and a
 * failed check does not stop the ones after it, so one broken map can yield several lines.
 */
#include "tools/assetlint/LevelChecks.h"

#include <cstdio>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include "Classes/data/LevelManager.h"
#include "Classes/data/MapObjects.h"
#include "Classes/data/MapRoads.h"
#include "Classes/data/PropKinds.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/base/String.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/tmx/TMXLayer.h"
#include "engine/tmx/TMXObjectGroup.h"
#include "engine/tmx/TMXTileset.h"
#include "engine/tmx/TMXTiledMap.h"
#include "tools/assetlint/AssetChecks.h"
#include "tools/assetlint/LintReport.h"
#include "tools/assetlint/Manifest.h"

namespace {

// The groups every level loader walks; a map without one of them cannot be built.
const char* const kGroups[] = {"door", "waypoint", "player", "actor", "gear", "collactor"};
// Objects a level cannot do without: (group, name); the Vorn and its heart come last, and a gold
// map, which has no Vorn to defend, needs only the first.
const std::pair<const char*, const char*> kNeededObjects[] = {{"player", "role"}, {"actor", "vorn"}, {"actor", "xueliang"}};
// This counts from the front of kNeededObjects, so an object that gold maps need too must go in
// before the Vorn, with this number raised. Appended at the end, it would be looked for only on
// the other maps.
constexpr std::size_t kNeededOnGoldMaps = 1;

struct LevelFiles {
    std::string map;
    std::string wave;  // empty for the gold map: it plays no wave script
    bool gold = false;
};

// The level maps the manifest names (maps/scheme%d/map%d_%d.tmx), each with the wave script
// the level catalogue gives it; map0_0 is the gold map.
std::vector<LevelFiles> levelFilesOf(const Manifest& manifest) {
    // The whole name must match, so a .tmx file named any other way is left out of the level
    // checks. For "maps/scheme1/map2_3.tmx" the groups give scheme 1, chapter 2 and level 3. The
    // scheme is not used further: chapter and level alone pick the wave script.
    static const std::regex levelMap(R"(maps/scheme(\d+)/map(\d+)_(\d+)\.tmx)");
    std::vector<LevelFiles> levels;
    for (const std::string& name : manifest.filesWithExtension(".tmx")) {
        std::smatch parts;
        if (!std::regex_match(name, parts, levelMap)) continue;
        const int chapter = std::stoi(parts[2]), level = std::stoi(parts[3]);
        if (chapter == 0 && level == 0) levels.push_back({name, "", true});
        else levels.push_back({name, LevelManager().getWavePathById(chapter, level), false});
    }
    return levels;
}

// Names an object for the detail of a report line, such as "TNT at 96, 128.5". The position tells
// apart several objects of the same name, whose lines would otherwise be identical and be merged
// by the report.
std::string at(const eng::Dictionary& object) {
    char place[64];
    std::snprintf(place, sizeof place, " at %g, %g", object.floatForKey("x"), object.floatForKey("y"));
    return object.stringForKey("name") + place;
}

void checkGroups(LintReport& report, const std::string& name, const eng::TMXTiledMap& map, bool gold) {
    for (const char* group : kGroups)
        if (!map.objectGroupNamed(group)) report.add("level map lacks an object group", name, group);
    const std::size_t needed = gold ? kNeededOnGoldMaps : std::size(kNeededObjects);
    for (std::size_t i = 0; i < needed; ++i) {
        const auto& [group, object] = kNeededObjects[i];
        const eng::TMXObjectGroup* objects = map.objectGroupNamed(group);
        // An object is looked for only when its group exists. A missing group was already reported
        // above, and repeating it for each object inside would give several lines for one cause.
        if (objects && !objects->objectNamed(object))
            report.add("level map lacks an object", name, std::string(object) + " in " + group);
    }
    if (!map.layerNamed("mapm")) report.add("level map lacks the black-hole tile layer", name, "mapm");
}

// Every tile of every layer must be a tile of a tileset, or the layer draws holes.
void checkTiles(LintReport& report, const std::string& name, const eng::TMXTiledMap& map) {
    // Pictures are checked before the tiles. The first one that does not load ends the check for
    // this map.
    for (const auto& tileset : map.getTilesets()) {
        if (!tileset->getTexture())
            return report.add("tileset picture does not load", name, tileset->getImageName());
    }
    for (eng::Node* child : map.getChildren()) {
        const auto* layer = dynamic_cast<const eng::TMXLayer*>(child);
        // The map's children need not all be tile layers; the cast gives null for the others, and
        // they are skipped.
        if (!layer) continue;
        const eng::Size size = layer->getLayerSize();
        for (int row = 0; row < static_cast<int>(size.height); ++row) {
            for (int column = 0; column < static_cast<int>(size.width); ++column) {
                const std::uint32_t gid = layer->tileGIDAt(eng::Point(column, row));
                // Gid 0 marks an empty cell in a TMX map, so it belongs to no tileset and is no
                // fault.
                if (gid == 0) continue;
                bool drawn = false;
                eng::Rect rect;
                // There is no break: each tileset that starts at or below the gid overwrites the
                // answer, so the last such one decides. With first gids 1 and 101, gid 50 is
                // judged by the first tileset and gid 150 by the second. This relies on the
                // tilesets being in ascending order of first gid. A gid below all of them leaves
                // drawn false.
                for (const auto& tileset : map.getTilesets())
                    if (gid >= tileset->getFirstGid()) drawn = tileset->textureRectForGid(gid, rect);
                if (!drawn) {
                    report.add("tile outside its tileset", name,
                               layer->getLayerName() + " tile " + std::to_string(gid) + " at column " +
                                   std::to_string(column) + ", row " + std::to_string(row));
                    // One bad tile ends the check for the whole map, since a wrong tileset would
                    // otherwise add a line for nearly every cell.
                    return;
                }
            }
        }
    }
}

// The rectangle of the Vorn, where every road must end: an enemy hurts the Vorn wherever its
// road ends.
bool vornRect(const eng::TMXTiledMap& map, eng::Rect& rect) {
    // Returns false and leaves rect untouched when the group or the object is missing, so callers
    // must test the result before using the rectangle.
    const eng::TMXObjectGroup* actor = map.objectGroupNamed("actor");
    const eng::Dictionary* vorn = actor ? actor->objectNamed("vorn") : nullptr;
    if (!vorn) return false;
    rect = eng::Rect(vorn->floatForKey("x"), vorn->floatForKey("y"), vorn->floatForKey("width"), vorn->floatForKey("height"));
    return true;
}

// Needs the roads read from this same map, as the ends of the roads are compared with the Vorn's
// place on it.
void checkRoads(LintReport& report, const LevelFiles& level, const eng::TMXTiledMap& map, const MapRoads& roads) {
    int roadsWithWay = 0;
    eng::Rect vorn;
    const bool hasVorn = vornRect(map, vorn);
    for (int number = 1; number <= MapRoads::kRoadCount; ++number) {
        const std::vector<eng::Point>& road = roads.road(number);
        if (road.size() == 1) report.add("road with one waypoint", level.map, "road " + std::to_string(number));
        // A road without waypoints is simply an unused number and passes silently, while a single
        // waypoint is reported above. Neither counts as a road to walk, so an ordinary map whose
        // only road has one waypoint gets both that line and the "no road" line.
        if (road.size() < 2) continue;
        ++roadsWithWay;
        const eng::Point end = road.back();
        // The edges count as inside: with a Vorn from x 100 to 180, a road ending at 180 passes
        // and one ending at 181 is reported. Without a Vorn there is nothing to compare, and
        // checkGroups reports its absence where the map needs one.
        if (hasVorn && (end.x < vorn.minX() || end.x > vorn.maxX() || end.y < vorn.minY() || end.y > vorn.maxY()))
            report.add("road does not end at the Vorn", level.map, "road " + std::to_string(number));
    }
    if (roadsWithWay == 0 && !level.gold) report.add("level map has no road", level.map);
    for (const MapDoor& door : roads.doors())
        if (door.leadsSomewhere() && !roads.exitOf(door))
            report.add("door leads to an unknown door", level.map, door.name + " -> " + door.next);
}

void checkObjects(LintReport& report, const std::string& name, const eng::TMXTiledMap& map) {
    forEachMapObject(map, "actor", [&](const eng::Dictionary& object) {
        const int direction = object.intForKey("Direction");
        if (object.stringForKey("name") == "jiantou" && (direction < 1 || direction > 4))
            report.add("road arrow without a direction 1 to 4", name, at(object));
    });
    forEachMapObject(map, "collactor", [&](const eng::Dictionary& object) {
        const std::string prop = object.stringForKey("name");
        // It would still count as a prop to break, so the level could never be cleared of them.
        if (!propKindNamed(prop)) report.add("prop the level does not know", name, at(object));
        if (prop == "TNT" && (object.intForKey("damageValue") <= 0 || object.intForKey("rangeValue") <= 0))
            report.add("TNT without damageValue and rangeValue", name, at(object));
    });
}

void checkGoldMap(LintReport& report, const std::string& name, const eng::TMXTiledMap& map) {
    const eng::String* type = map.propertyNamed("maptype");
    // A missing property and a wrong value share one line; the null test has to come first because
    // the value is read through the pointer.
    if (!type || type->value() != "gold") report.add("gold map without maptype gold", name);
    const eng::String* time = map.propertyNamed("totaltime");
    if (!time || time->intValue() <= 0) report.add("gold map without totaltime", name);
}

void checkWaves(LintReport& report, const LevelFiles& level, const MapRoads& roads, const eng::Dictionary& enemies) {
    if (!eng::FileUtils::shared().isFileExist(level.wave))
        return report.add("level without a wave script", level.wave, "for " + level.map);
    const eng::Array* waves = eng::PropertyList::readArray(level.wave);
    if (waves->count() == 0) return report.add("wave script holds no waves", level.wave);
    for (std::size_t w = 0; w < waves->count(); ++w) {
        const std::string wave = "wave " + std::to_string(w + 1);
        const eng::Array* spawns = waves->objectAtIndexAs<eng::Array>(w);
        // An element that is not an array is treated like an empty one, and the remaining waves
        // are still checked.
        if (!spawns || spawns->count() == 0) {
            report.add("empty wave", level.wave, wave);
            continue;
        }
        for (std::size_t s = 0; s < spawns->count(); ++s) {
            // Waves and spawns are counted from 1 in the report, so w = 0 and s = 2 read "wave 1,
            // spawn 3".
            const std::string spawn = wave + ", spawn " + std::to_string(s + 1);
            const eng::Dictionary* entry = spawns->objectAtIndexAs<eng::Dictionary>(s);
            // All three keys must be present before any value is read. The speed is only checked
            // for presence, not for its value.
            if (!entry || !entry->objectForKey("point") || !entry->objectForKey("id") || !entry->objectForKey("speed")) {
                report.add("spawn without point, id and speed", level.wave, spawn);
                continue;
            }
            const int id = entry->intForKey("id"), road = entry->intForKey("point");
            const std::string table = LevelManager().getTableNameById(id);
            // An enemy is known only when its id maps to a table name and the enemy data holds a
            // dictionary under that name. The road is tested separately below, so one spawn can
            // earn two lines.
            if (table.empty() || !enemies.dictionaryForKey(table))
                report.add("wave names an unknown enemy", level.wave, spawn + ": enemy " + std::to_string(id));
            if (roads.road(road).size() < 2)
                report.add("wave sends enemies down a road without waypoints", level.wave,
                           spawn + ": road " + std::to_string(road) + " of " + level.map);
        }
    }
}

}  // namespace

void checkLevels(LintContext& context) {
    // The enemy data is the same for all levels, so it is read once and handed to each wave check.
    const eng::RefPtr<eng::Dictionary> enemies(eng::PropertyList::readDictionary("scripts/enemy_datas.plist"));
    for (const LevelFiles& level : levelFilesOf(context.manifest)) {
        if (!eng::FileUtils::shared().isFileExist(level.map)) continue;  // named by the files check
        const eng::RefPtr<eng::TMXTiledMap> map(eng::TMXTiledMap::create(level.map));
        if (!map) {
            context.report.add("level map does not load", level.map);
            continue;
        }
        checkGroups(context.report, level.map, *map, level.gold);
        checkTiles(context.report, level.map, *map);
        const MapRoads roads = MapRoads::read(*map);
        checkRoads(context.report, level, *map, roads);
        checkObjects(context.report, level.map, *map);
        if (level.gold) checkGoldMap(context.report, level.map, *map);
        else checkWaves(context.report, level, roads, *enemies);
    }
}
