/*
 * Counts the owners of a heap object, which deletes itself on its last release.
 */
#include "engine/base/Ref.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace eng {

Ref::~Ref() = default;

void Ref::retain() { ++m_references; }

void Ref::release() {
    if (m_references == 0) {
        logOnce("Ref: release of an object that has no reference left");
        return;
    }
    // No member may be touched after this, as the object may be gone.
    if (--m_references == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::shared().add(this);
    return this;
}

}  // namespace eng
