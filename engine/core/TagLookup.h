#pragma once
#include <vector>

namespace eng {

class Node;

/// Finds a parent's children by their tag as `Node::getChildByTag` does, for a lookup made every
/// frame among hundreds of children: the children are searched again only when some node came
/// or went or took a new tag since the last search (`Node::treeChanges`). Main thread only.
class TagLookup {
public:
    explicit TagLookup(int tag) : m_tag(tag) {}

    /// The children of `parent` with the tag, in child order; valid until the next call.
    const std::vector<Node*>& childrenOf(const Node& parent);
    /// The first child of `parent` with the tag in child order, or null.
    Node* childOf(const Node& parent);

private:
    int m_tag;
    const Node* m_parent = nullptr;
    unsigned long m_changes = 0;
    std::vector<Node*> m_tagged;
};

}  // namespace eng
