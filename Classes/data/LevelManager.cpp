#include "Classes/data/LevelManager.h"

#include <cstdio>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"

namespace {

constexpr int kLastTableNumber = 99;

// Whole-second fields are written as decimals in some tables: they are read as integers first.
float wholeNumber(const eng::Dictionary& entry, const char* key) {
    return static_cast<float>(entry.intForKey(key));
}

int enemyTypeByWord(const std::string& word) {
    if (word == "normal") return ENEMY_TYPE_NORMAL;
    if (word == "boss") return ENEMY_TYPE_BOSS;
    if (word == "gold") return ENEMY_TYPE_GOLD;
    eng::logOnce("enemy table: unknown type \"" + word + "\", walking as a normal enemy");
    return ENEMY_TYPE_NORMAL;
}

// The chapter goes in twice, for the folder and for the file name: chapter 1, level 3 gives
// "wave/scheme1/wave1_3.plist". A format passed here must take three ints in that order.
std::string formatPath(const char* format, int chapter, int level) {
    char path[128];
    std::snprintf(path, sizeof path, format, chapter, chapter, level);
    return path;
}

}  // namespace

std::string LevelManager::getTableNameById(int id) const {
    if (id < 0 || id > kLastTableNumber) return "";
    return "enemy" + std::to_string(id);
}

EnemyDATA LevelManager::getEnemyData(int id, int road) const {
    const std::string tableName = getTableNameById(id);
    const eng::Dictionary* entry = m_enemyTable.dictionary().dictionaryForKey(tableName);
    // The entry belongs to the cache and lives only until its next dictionary() call, so the
    // fields are copied into `data` here.
    if (!entry) {
        // An id outside 0 to 99 has no table name, so the log shows the bare number: 120 is
        // reported as "120", an absent 40 as "enemy40".
        eng::reportMissingAsset("enemy configuration (获取不到小怪配置信息)", tableName.empty() ? std::to_string(id) : tableName);
        return standInEnemyData(id, road);
    }
    EnemyDATA data;
    data.id = entry->intForKey("id");
    data.speed = entry->floatForKey("speed");
    data.maxHp = entry->intForKey("maxHp");
    data.type = enemyTypeByWord(entry->stringForKey("type"));
    data.storageTime = wholeNumber(*entry, "Storagetime");
    data.beatLength = wholeNumber(*entry, "Beatlength");
    data.attack = entry->intForKey("Attack");
    data.dropRate = entry->intForKey("Droprate");
    data.duration = entry->floatForKey("Duration");
    data.lootId = entry->intForKey("LootID");
    data.lootCount = entry->intForKey("Lootcount");
    data.road = road;
    data.name = entry->stringForKey("name");
    data.intro = entry->stringForKey("intro");
    // The skill follows the id asked for, not the "id" field read from the entry.
    data.skill = getEnemySkillById(id);
    return data;
}

// The listed numbers repeat in steps of 12: 2, 14 and 26 dash, 6, 18 and 30 burrow. An id that no
// case lists, such as 5 or 31, shoots.
int LevelManager::getEnemySkillById(int id) const {
    switch (id) {
        case 1: case 3: case 4: case 13: case 15: case 16: case 25: case 27: case 28:
            return ENEMY_SKILL_NONE;
        case 2: case 14: case 26:
            return ENEMY_SKILL_DASH;
        case 6: case 18: case 30:
            return ENEMY_SKILL_BURROW;
        default:
            return ENEMY_SKILL_SHOOT;
    }
}

std::string LevelManager::getWavePathById(int chapter, int level) const {
    return formatPath("wave/scheme%i/wave%i_%i.plist", chapter, level);
}

std::string LevelManager::getMapPathById(int chapter, int level) const {
    return formatPath("maps/scheme%i/map%i_%i.tmx", chapter, level);
}

Level_Info LevelManager::getLevelInfoById(int chapter, int level) const {
    return {getMapPathById(chapter, level), getWavePathById(chapter, level), level, chapter};
}

std::vector<std::vector<WaveEntry>> LevelManager::readWaveScript(const std::string& wavePath) const {
    std::vector<std::vector<WaveEntry>> waves;
    const eng::Array* script = eng::PropertyList::readArray(wavePath);
    for (std::size_t w = 0; w < script->count(); ++w) {
        std::vector<WaveEntry>& wave = waves.emplace_back();
        const eng::Array* entries = script->objectAtIndexAs<eng::Array>(w);
        if (!entries) {
            eng::logOnce("wave script " + wavePath + ": wave " + std::to_string(w) + " is not a list of spawns");
            // The empty wave added above stays in the list, so the waves after it keep their
            // index.
            continue;
        }
        for (std::size_t e = 0; e < entries->count(); ++e) {
            const eng::Dictionary* spawn = entries->objectAtIndexAs<eng::Dictionary>(e);
            if (!spawn) continue;
            wave.push_back({spawn->intForKey("point"), spawn->intForKey("id"), spawn->floatForKey("speed")});
        }
    }
    return waves;
}

EnemyDATA LevelManager::standInEnemyData(int id, int road) {
    EnemyDATA data;
    data.id = id;
    data.road = road;
    data.speed = 1.0f;
    data.maxHp = 1;
    data.attack = 1;
    return data;
}
