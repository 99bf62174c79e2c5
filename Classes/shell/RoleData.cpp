/*
 * Maps the two balances onto integer profile keys through one read and one write helper, holding
 * no copy, so each getter asks the profile again.
 */
#include "Classes/shell/RoleData.h"

#include "Classes/shell/ProfileKeys.h"
#include "engine/io/UserDefault.h"

namespace {

int read(const ProfileKeys::IntKey& key) {
    return eng::UserDefault::shared().getIntegerForKey(key.name, key.defaultValue);
}

void write(const ProfileKeys::IntKey& key, int value) {
    eng::UserDefault::shared().setIntegerForKey(key.name, value);
    // Each setter flushes on its own, so changing both balances costs two flushes.
    eng::UserDefault::shared().flush();
}

}  // namespace

int RoleData::getRoleGoldNum() { return read(ProfileKeys::kUserGold); }

void RoleData::setRoleGoldNum(int gold) { write(ProfileKeys::kUserGold, gold); }

int RoleData::getRoleDiamondNum() { return read(ProfileKeys::kUserDiamond); }

void RoleData::setRoleDiamondNum(int diamonds) { write(ProfileKeys::kUserDiamond, diamonds); }
