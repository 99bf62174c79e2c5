/*
 * Collects references in one process-wide list and releases them in a batch.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace eng {

AutoreleasePool& AutoreleasePool::shared() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { m_pending.push_back(object); }

void AutoreleasePool::drain() {
    std::vector<Ref*> releasing;
    // Emptying m_pending first keeps the loop's vector unchanged when a release leads to another
    // add().
    releasing.swap(m_pending);
    for (Ref* object : releasing) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(m_pending.begin(), m_pending.end(), object) != m_pending.end();
}

}  // namespace eng
