/*
 * Turns a role number and an upgrade level into values from that role's model file, and keeps each
 * slot's level in the profile. Lookups go through `levelEntry`, which `valuesAt` copies into plain
 * numbers. Levels are read from the user defaults but written through the profile config, both
 * under the key that `kStoneLevel` builds.
 */
#include "Classes/menus/StoneRoles.h"

#include <string>

#include "Classes/shell/GameDirector.h"
#include "Classes/shell/GameProfileConfig.h"
#include "Classes/shell/ProfileKeys.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/io/UserDefault.h"

namespace {

// Indexed by role number, so reordering this list would give roles each other's values.
constexpr const char* kModels[StoneRoles::kRoleCount] = {
    "model/stone_baobao.plist",  "model/stone_dapang.plist",   "model/stone_tuhao.plist",    "model/stone_afei.plist",
    "model/stone_baolong.plist", "model/stone_bingbing.plist", "model/stone_jingjing.plist",
};

}  // namespace

// The range check must come before `kModels` is indexed. Role 2 at level 3 looks up "level3" in
// the tuhao file.
const eng::Dictionary* StoneRoles::levelEntry(int role, int level) {
    if (role < 0 || role >= kRoleCount) {
        eng::logOnce("stone roles: there is no role " + std::to_string(role));
        return nullptr;
    }
    const std::string key = "level" + std::to_string(level);
    const eng::Dictionary* entry = eng::PropertyList::readDictionary(kModels[role])->dictionaryForKey(key);
    if (!entry) eng::logOnce(std::string(kModels[role]) + " has no entry " + key);
    return entry;
}

StoneRoles::Values StoneRoles::valuesAt(int role, int level) {
    Values values;
    if (const eng::Dictionary* entry = levelEntry(role, level)) {
        values.price = entry->intForKey("costlv");
        values.damage = entry->intForKey("damage");
        values.effectSeconds = entry->floatForKey("buf_time");
        values.range = entry->intForKey("range");
    }
    return values;
}

int StoneRoles::storedLevel(int slot) {
    const std::string key = ProfileKeys::kStoneLevel.name(slot);
    const int level = eng::UserDefault::shared().getIntegerForKey(key, ProfileKeys::kStoneLevel.defaultValue);
    storeLevel(slot, level);
    return level;
}

void StoneRoles::storeLevel(int slot, int level) {
    GameDirector::sharedDirector()->getProfileConfig()->setIntByTag(ProfileKeys::kStoneLevel.name(slot), level);
}
