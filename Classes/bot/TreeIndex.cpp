#include "Classes/bot/TreeIndex.h"

#include <algorithm>

namespace {

const eng::Node* rootOf(const eng::Node& node) {
    const eng::Node* root = &node;
    while (root->getParent()) root = root->getParent();
    return root;
}

// The node's ancestors from the root down, itself last.
std::vector<const eng::Node*> lineOf(const eng::Node* node) {
    std::vector<const eng::Node*> line;
    for (; node; node = node->getParent()) line.push_back(node);
    std::reverse(line.begin(), line.end());
    return line;
}

}  // namespace

TreeIndex& TreeIndex::shared() {
    static TreeIndex index;
    return index;
}

void TreeIndex::cover(const eng::Node& node) {
    const eng::Node* root = rootOf(node);
    if (root == m_root && eng::Node::treeChanges() == m_changes) return;
    // The kinds stay, emptied, so that their lists keep what they had grown to.
    for (Kind& kind : m_kinds) kind.nodes.clear();
    m_root = root;
    m_changes = eng::Node::treeChanges();
    ++m_walks;
    add(const_cast<eng::Node*>(root));
}

void TreeIndex::add(eng::Node* node) {
    const std::type_info* type = &typeid(*node);
    // Siblings often share a type (tiles, enemies): the last kind is tried first.
    if (m_lastKind >= m_kinds.size() || m_kinds[m_lastKind].type != type) {
        const auto [known, isNew] = m_kindOf.try_emplace(type, m_kinds.size());
        if (isNew) m_kinds.push_back(Kind{type, {}});
        m_lastKind = known->second;
    }
    m_kinds[m_lastKind].nodes.push_back(node);
    for (eng::Node* child : node->getChildren()) add(child);
}

bool TreeIndex::isUnder(const eng::Node* node, const eng::Node* ancestor) {
    for (; node; node = node->getParent())
        if (node == ancestor) return true;
    return false;
}

bool TreeIndex::comesBefore(const eng::Node* a, const eng::Node* b) {
    const std::vector<const eng::Node*> lineA = lineOf(a);
    const std::vector<const eng::Node*> lineB = lineOf(b);
    std::size_t depth = 0;
    while (depth < lineA.size() && depth < lineB.size() && lineA[depth] == lineB[depth]) ++depth;
    if (depth == lineA.size()) return depth < lineB.size();  // an ancestor comes before its subtree
    if (depth == lineB.size()) return false;
    return eng::Node::isBeforeSibling(*lineA[depth], *lineB[depth]);
}
