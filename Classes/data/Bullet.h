#pragma once
#include <string>
#include <vector>

#include "Classes/data/BulletInfo.h"

/// The slingshot's ammunition source: a stone kind at an upgrade level, loaded from the kind's
/// model file. The slingshot sets `type` and `level` directly when the player switches stones.
class Bullet {
public:
    /// Starts at kind 0 with the upgrade level stored for slot 9 (0 when none is stored).
    Bullet();

    /// Model file of `type` (0 to 6); empty for any other kind.
    std::string getPath() const;
    /// "level1" to "level15" for `level` 1 to 15; empty otherwise.
    std::string getLevel() const;
    /// The five picture names of a model file, in record order (wait frame, wait animation,
    /// pulling frame, rotate frame, rotate animation); empty for files without pictures.
    static std::vector<std::string> getAllImageNameByPath(const std::string& path);
    /// The record of the current kind and level. `skill` stays 0: the slingshot derives it.
    /// Only kinds 0, 4 and 6 at levels 1 to 15 have a record; anything else is logged and
    /// answered with a default record.
    BulletInfo loadNewBullet() const;

    /// Stone kind, 0 to 6.
    int type = 0;
    /// Upgrade level, 1 to 15.
    int level = 0;
};
