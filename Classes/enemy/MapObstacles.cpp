/*
 * Narrows a map's tagged children to sprites, refilling one static vector on each call.
 */
#include "Classes/enemy/MapObstacles.h"

#include "Classes/enemy/Enemy.h"
#include "engine/base/KnownCast.h"
#include "engine/core/Node.h"
#include "engine/core/TagLookup.h"
#include "engine/graphics/Sprite.h"

const std::vector<const eng::Node*>& MapObstacles::of(const eng::Node& map) {
    static eng::TagLookup tagged(Enemy::kObstacleTag);
    static std::vector<const eng::Node*> obstacles;
    // Clearing keeps the vector's capacity, so repeated calls seldom need to allocate.
    obstacles.clear();
    for (const eng::Node* child : tagged.childrenOf(map))
        if (eng::knownCast<const eng::Sprite>(child)) obstacles.push_back(child);
    return obstacles;
}
