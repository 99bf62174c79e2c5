/*
 * Forwards profile reads and writes to the engine's shared key-value store, so all instances see
 * the same values. Reads by plain string fall back to fixed defaults, while reads by a ProfileKeys
 * key use the default that key carries.
 */
#include "Classes/shell/GameProfileConfig.h"

#include "engine/io/UserDefault.h"

namespace {
eng::UserDefault& store() { return eng::UserDefault::shared(); }
}  // namespace

// The flush makes each call a save of its own, which is costly in a loop over many keys.
void GameProfileConfig::setIntByTag(const std::string& key, int value) const {
    store().setIntegerForKey(key, value);
    store().flush();
}

void GameProfileConfig::setBoolByTag(const std::string& key, bool value) const {
    store().setBoolForKey(key, value);
    store().flush();
}

void GameProfileConfig::setStringByTag(const std::string& key, const std::string& value) const {
    store().setStringForKey(key, value);
    store().flush();
}

int GameProfileConfig::getIntByTag(const std::string& key) const { return store().getIntegerForKey(key, 0); }

bool GameProfileConfig::getBoolByTag(const std::string& key) const { return store().getBoolForKey(key, false); }

std::string GameProfileConfig::getStringByTag(const std::string& key) const {
    return store().getStringForKey(key, "");
}

// Setters have no such overload: callers pass the key's `name` to them.
int GameProfileConfig::getIntByTag(const ProfileKeys::IntKey& key) const {
    return store().getIntegerForKey(key.name, key.defaultValue);
}

bool GameProfileConfig::getBoolByTag(const ProfileKeys::BoolKey& key) const {
    return store().getBoolForKey(key.name, key.defaultValue);
}
