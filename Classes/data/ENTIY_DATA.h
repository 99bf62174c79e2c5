#pragma once
#include <string>

#include "engine/base/Geometry.h"

/// Description of one level object, handed to its factory; every entity keeps a copy.
struct ENTIY_DATA {
    /// Animation in the animation cache; empty for none.
    std::string animationName;
    /// Sprite-frame name of the picture (first frame of the animation).
    std::string imageName;
    /// 0 = repeat forever, 1 = play once.
    int animationMode = 0;
    /// Centre of the object in map points (origin bottom-left of the map).
    eng::Point position;
    /// With `animationMode` 1: run the follow-up step 5 s after the animation ends.
    bool callbackAfterAnimation = false;
    int hp = 0;
    /// Identity number, also the sprite tag: 100 prop, 101 wall, 102 bird, 107 rolling log.
    int kind = 0;
    int awardType = 0;
    int awardNum = 0;
    int goldNum = 0;
    int dropId = 0;
    int dropNum = 0;
    /// Explosion damage and radius (points) of a TNT prop.
    int damageValue = 0;
    int rangeValue = 0;
};
