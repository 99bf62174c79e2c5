#include "Classes/enemy/MapObstacles.h"

#include <algorithm>

#include "Classes/enemy/Enemy.h"
#include "engine/base/KnownCast.h"
#include "engine/core/Node.h"
#include "engine/graphics/Sprite.h"

namespace {

struct Found {
    const eng::Node* map = nullptr;
    unsigned long changes = 0;
    std::vector<const eng::Node*> obstacles;
};

}  // namespace

const std::vector<const eng::Node*>& MapObstacles::of(const eng::Node& map) {
    static Found found;
    if (found.map != &map || found.changes != eng::Node::treeChanges()) {
        found.map = &map;
        found.changes = eng::Node::treeChanges();
        found.obstacles.clear();
        for (const eng::Node* child : map.getChildren())
            if (child->getTag() == Enemy::kObstacleTag && eng::knownCast<const eng::Sprite>(child))
                found.obstacles.push_back(child);
    }
    // An obstacle given another depth since moved among them.
    const auto inChildOrder = [](const eng::Node* a, const eng::Node* b) { return eng::Node::isBeforeSibling(*a, *b); };
    if (!std::is_sorted(found.obstacles.begin(), found.obstacles.end(), inChildOrder))
        std::sort(found.obstacles.begin(), found.obstacles.end(), inChildOrder);
    return found.obstacles;
}
