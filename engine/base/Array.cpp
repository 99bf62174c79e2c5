/*
 * Keeps an ordered vector of RefPtr and ignores null objects and out-of-range indices. Lookups
 * compare pointers, not contents, and the element count doubles as the "not found" index.
 */
#include "engine/base/Array.h"

namespace eng {

Array* Array::create() { return createAutoreleased<Array>(); }

Ref* Array::objectAtIndex(std::size_t index) const {
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

void Array::addObject(Ref* object) {
    if (object) m_items.emplace_back(object);
}

void Array::removeObject(Ref* object) {
    const std::size_t index = indexOfObject(object);
    // An absent object gives an index equal to the size, which this test turns into no removal.
    if (index < m_items.size()) removeObjectAtIndex(index);
}

void Array::removeObjectAtIndex(std::size_t index) {
    if (index < m_items.size()) m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
}

bool Array::containsObject(const Ref* object) const { return indexOfObject(object) < m_items.size(); }

std::size_t Array::indexOfObject(const Ref* object) const {
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].get() == object) return i;
    }
    return m_items.size();
}

std::vector<Ref*> Array::snapshot() const {
    std::vector<Ref*> items;
    items.reserve(m_items.size());
    // The copy holds plain pointers and adds no references.
    for (const auto& item : m_items) items.push_back(item.get());
    return items;
}

}  // namespace eng
