#pragma once
#include "Classes/data/DamageType.h"
#include "Classes/data/GameUserInfo.h"

namespace eng {
class Sprite;
}

/// How the physics glue and the world step talk to an entity without knowing its class.
/// `GearEnity` implements every operation; the like-named functions of both bases are one.
class Box2DDelegate {
public:
    virtual ~Box2DDelegate() = default;

    virtual bool isDead() = 0;
    /// Plays the death or break display; the entity removes itself when it ends.
    virtual void destory() = 0;
    /// A direct projectile contact (the world step handles a death it causes).
    virtual void DamageD(int damage, DAMAGE_TYPE type, float value) = 0;
    /// Every other damage (area effects, explosions); the entity handles its own death.
    virtual void DamageN(int damage, DAMAGE_TYPE type, float value) = 0;
    /// The visible sprite, or null when there is none (damage sources then leave it alone).
    /// This level only logs and answers null.
    virtual eng::Sprite* getBindSprite();
    virtual void showLog() = 0;
    virtual void destory_callback() = 0;
    virtual void setUserInfo(GameUserInfo info) = 0;
    /// A copy of the entity's identity record.
    virtual GameUserInfo getUserInfo() = 0;
};
