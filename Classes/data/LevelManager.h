#pragma once
#include <string>
#include <vector>

#include "Classes/data/EnemyDATA.h"
#include "Classes/data/Level_Info.h"
#include "Classes/data/PlistFileCache.h"
#include "Classes/data/WaveEntry.h"

/// The level catalogue: asset paths of a level's map and wave script, and enemy configurations
/// from the enemy table. Keeps only the parsed enemy table, which it parses again whenever its
/// file changes; owned by the game director.
class LevelManager {
public:
    /// "enemy" + the decimal id for ids 0 to 99; empty for any other id.
    std::string getTableNameById(int id) const;
    /// The table entry of `id` walking `road` in "scripts/enemy_datas.plist" as the file is now:
    /// a changed table is seen at the next call, an unchanged one is not parsed again.
    /// An id without an entry is logged and answered with `standInEnemyData` so that a level
    /// with a bad wave still plays.
    EnemyDATA getEnemyData(int id, int road) const;
    /// An ENEMY_SKILL by table number.
    int getEnemySkillById(int id) const;
    std::string getWavePathById(int chapter, int level) const;
    std::string getMapPathById(int chapter, int level) const;
    Level_Info getLevelInfoById(int chapter, int level) const;

    /// The waves of a wave script, first wave first, each in spawn order. A missing or malformed
    /// file gives no waves; an element that is not a wave array gives an empty wave.
    std::vector<std::vector<WaveEntry>> readWaveScript(const std::string& wavePath) const;

    /// What a missing table entry yields: a weak ordinary walker that drops nothing, so the
    /// wave can still be cleared.
    static EnemyDATA standInEnemyData(int id, int road);

private:
    // A wave spawns every entry in one frame: parsing the table for each would cost that frame
    // a parse per enemy.
    mutable PlistFileCache m_enemyTable{"scripts/enemy_datas.plist"};
};
