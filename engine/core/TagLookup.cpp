#include "engine/core/TagLookup.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace eng {

Node* TagLookup::childOf(const Node& parent) {
    if (&parent != m_parent || Node::treeChanges() != m_changes) {
        m_parent = &parent;
        m_changes = Node::treeChanges();
        m_tagged.clear();
        for (Node* child : parent.getChildren())
            if (child->getTag() == m_tag) m_tagged.push_back(child);
    }
    // Children reordered since the search keep their tags but may have changed places.
    const auto first = std::min_element(m_tagged.begin(), m_tagged.end(),
                                        [](const Node* a, const Node* b) { return Node::isBeforeSibling(*a, *b); });
    return first == m_tagged.end() ? nullptr : *first;
}

}  // namespace eng
