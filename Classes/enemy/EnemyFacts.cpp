#include "Classes/enemy/EnemyFacts.h"

#include "Classes/data/EnemyDATA.h"
#include "Classes/enemy/Enemy.h"

namespace {

constexpr int kShellLook = 4;
constexpr int kLooks = 12;
constexpr int kGoldRunnerId = 99;

}  // namespace

// A boss soaks up hits: fire burns on between shots. A shell eats the first stone: a volley
// brings the second at once. A burrower is out of reach under ground: an area stone finds it. A
// dasher is caught standing by ice, as is a fast walker; a tough one wants the heavy stone.
EnemyFacts EnemyFacts::of(const EnemyDATA& record) {
    if (record.type == ENEMY_TYPE_BOSS || Enemy::isBossId(record.id)) return {"resistToughness", kBurningStone};
    if (record.id % kLooks == kShellLook && record.id != kGoldRunnerId) return {"resistShell", kVolleyStone};
    if (record.skill == ENEMY_SKILL_BURROW) return {"resistUnderground", kAreaStone};
    if (record.skill == ENEMY_SKILL_DASH) return {"resistDash", kFreezingStone};
    if (record.maxHp >= kToughLife) return {"resistToughness", kHeavyStone};
    if (record.speed >= kFastSpeed) return {"resistSpeed", kFreezingStone};
    return {"resistNone", kPlainStone};
}

int EnemyFacts::cardKindOf(int id) {
    if (Enemy::isBossId(id) || id == kGoldRunnerId) return id;
    return id % kLooks;
}
