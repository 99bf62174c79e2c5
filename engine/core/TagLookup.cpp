/*
 * Caches the children of one parent that carry the tag, and searches again when the parent or the
 * global tree change count differs. Sibling order is checked on every call, since a reorder may
 * leave that count alone.
 */
#include "engine/core/TagLookup.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace eng {

const std::vector<Node*>& TagLookup::childrenOf(const Node& parent) {
    // Only the last parent is remembered, so alternating between two parents searches every time.
    if (&parent != m_parent || Node::treeChanges() != m_changes) {
        m_parent = &parent;
        m_changes = Node::treeChanges();
        m_tagged.clear();
        for (Node* child : parent.getChildren())
            if (child->getTag() == m_tag) m_tagged.push_back(child);
    }
    // Children reordered since the search keep their tags but may have changed places.
    const auto inChildOrder = [](const Node* a, const Node* b) { return Node::isBeforeSibling(*a, *b); };
    if (!std::is_sorted(m_tagged.begin(), m_tagged.end(), inChildOrder))
        std::sort(m_tagged.begin(), m_tagged.end(), inChildOrder);
    return m_tagged;
}

Node* TagLookup::childOf(const Node& parent) {
    const std::vector<Node*>& tagged = childrenOf(parent);
    return tagged.empty() ? nullptr : tagged.front();
}

}  // namespace eng
