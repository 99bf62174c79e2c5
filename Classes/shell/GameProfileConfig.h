#pragma once
#include <string>

#include "Classes/shell/ProfileKeys.h"

/// Profile flags and numbers over the persistent key-value store. It holds no state; every
/// setter writes and flushes at once, so a crash never loses a change made through it.
/// Created and owned by the game director; main thread only.
class GameProfileConfig {
public:
    void setIntByTag(const std::string& key, int value) const;
    void setBoolByTag(const std::string& key, bool value) const;
    void setStringByTag(const std::string& key, const std::string& value) const;

    /// 0, false and "" when the key is missing.
    int getIntByTag(const std::string& key) const;
    bool getBoolByTag(const std::string& key) const;
    std::string getStringByTag(const std::string& key) const;

    /// The key's own default from ProfileKeys when it is missing.
    int getIntByTag(const ProfileKeys::IntKey& key) const;
    bool getBoolByTag(const ProfileKeys::BoolKey& key) const;
};
