#pragma once
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/tmx/TMXObjectGroup.h"
#include "engine/tmx/TMXTiledMap.h"

/// Calls `visit(const eng::Dictionary& object)` for each object of the map's group `group`, in
/// map order; a map without the group has none.
template <class Visit>
void forEachMapObject(const eng::TMXTiledMap& map, const char* group, Visit visit) {
    const eng::TMXObjectGroup* objects = map.objectGroupNamed(group);
    if (!objects) return;
    for (std::size_t i = 0; i < objects->getObjects()->count(); ++i)
        if (const auto* object = objects->getObjects()->objectAtIndexAs<eng::Dictionary>(i)) visit(*object);
}
