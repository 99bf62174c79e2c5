#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace eng {

/// Ordered list of reference-counted objects; it retains what it holds.
class Array : public Ref {
public:
    static Array* create();

    std::size_t count() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    /// nullptr when the index is out of range.
    Ref* objectAtIndex(std::size_t index) const;
    template <class T>
    T* objectAtIndexAs(std::size_t index) const { return dynamic_cast<T*>(objectAtIndex(index)); }

    void addObject(Ref* object);
    /// Removes the first occurrence; absent objects are ignored.
    void removeObject(Ref* object);
    void removeObjectAtIndex(std::size_t index);
    void removeAllObjects() { m_items.clear(); }
    bool containsObject(const Ref* object) const;
    /// count() when absent.
    std::size_t indexOfObject(const Ref* object) const;

    /// A copy of the current elements, safe to iterate while the array changes.
    std::vector<Ref*> snapshot() const;

    bool init() { return true; }

private:
    std::vector<RefPtr<Ref>> m_items;
};

}  // namespace eng
