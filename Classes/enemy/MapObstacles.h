#pragma once
#include <vector>

namespace eng {
class Node;
}

/// The pictures on a map an enemy walks in front of or behind (the walls' and the wires'
/// sprites, tag `Enemy::kObstacleTag`), in child order. Every enemy asks every frame, and the
/// map holds hundreds of children: they are picked out again only when some node came or went
/// or took a new tag since. Main thread only.
class MapObstacles {
public:
    /// The obstacles among the children of `map` as it stands now; valid until the next call.
    static const std::vector<const eng::Node*>& of(const eng::Node& map);
};
