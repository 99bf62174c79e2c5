/*
 * Supplies the fallback for entities that override no sprite getter of their own.
 */
#include "Classes/objects/Box2DDelegate.h"

#include "engine/base/Log.h"

eng::Sprite* Box2DDelegate::getBindSprite() {
    eng::logInfo("Box2DDelegate: this entity has no bind sprite");
    return nullptr;
}
