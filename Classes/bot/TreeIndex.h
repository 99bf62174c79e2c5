#pragma once
#include <algorithm>
#include <cstddef>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/KnownCast.h"
#include "engine/core/Node.h"

/// The nodes of one tree grouped by their dynamic type. The bot's looks search the whole screen
/// for a lesson, a card or a menu several times a frame; from this they pay for a walk of the
/// tree only when some node joined or left a parent since the last one (a frame in eight in a
/// busy level), and otherwise a few comparisons a type. The answers are a walk's in child order
/// as the tree stands now, children reordered since (enemies change depth every frame) included.
/// Main thread only; the index holds no references and keeps no node alive.
class TreeIndex {
public:
    static TreeIndex& shared();

    /// The first node of class `T` in a walk of the tree under `node` (itself included), in
    /// child order; null for none or a null `node`.
    template <class T>
    T* firstIn(eng::Node* node);
    /// The children of `parent` of class `T`, in child order.
    template <class T>
    std::vector<T*> childrenOf(const eng::Node& parent);

private:
    struct Kind {
        const std::type_info* type = nullptr;
        std::vector<eng::Node*> nodes;
    };

    TreeIndex() = default;
    /// The kinds of class `T` the last walk met, as positions in `m_kinds`; looked up once a walk.
    template <class T>
    const std::vector<std::size_t>& kindsOf();
    /// Brings the index up to the tree `node` belongs to, as it stands now.
    void cover(const eng::Node& node);
    void add(eng::Node* node);
    /// Whether `a` comes before `b` in a walk of their tree in child order.
    static bool comesBefore(const eng::Node* a, const eng::Node* b);
    static bool isUnder(const eng::Node* node, const eng::Node* ancestor);

    const eng::Node* m_root = nullptr;
    unsigned long m_changes = 0;
    std::vector<Kind> m_kinds;
    std::unordered_map<const std::type_info*, std::size_t> m_kindOf;
    std::size_t m_lastKind = 0;
    /// Counts the walks, so that what was learnt of the kinds of one walk is not used for another.
    unsigned long m_walks = 0;
};

template <class T>
const std::vector<std::size_t>& TreeIndex::kindsOf() {
    static unsigned long walk = 0;
    static std::vector<std::size_t> kinds;
    if (walk != m_walks) {
        kinds.clear();
        for (std::size_t kind = 0; kind < m_kinds.size(); ++kind)
            if (!m_kinds[kind].nodes.empty() && eng::knownCast<T>(m_kinds[kind].nodes.front())) kinds.push_back(kind);
        walk = m_walks;
    }
    return kinds;
}

template <class T>
T* TreeIndex::firstIn(eng::Node* node) {
    if (!node) return nullptr;
    cover(*node);
    eng::Node* first = nullptr;
    for (const std::size_t kind : kindsOf<T>())
        for (eng::Node* each : m_kinds[kind].nodes)
            if (isUnder(each, node) && (!first || comesBefore(each, first))) first = each;
    return first ? eng::knownCast<T>(first) : nullptr;
}

template <class T>
std::vector<T*> TreeIndex::childrenOf(const eng::Node& parent) {
    cover(parent);
    std::vector<T*> children;
    for (const std::size_t kind : kindsOf<T>())
        for (eng::Node* each : m_kinds[kind].nodes)
            if (each->getParent() == &parent) children.push_back(eng::knownCast<T>(each));
    // Found kind by kind, and in each in the order of the last walk: usually in order already.
    const auto inChildOrder = [](const T* a, const T* b) { return eng::Node::isBeforeSibling(*a, *b); };
    if (!std::is_sorted(children.begin(), children.end(), inChildOrder))
        std::sort(children.begin(), children.end(), inChildOrder);
    return children;
}
