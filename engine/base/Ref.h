#pragma once
#include <utility>

namespace eng {

/// Intrusive reference count. A new object starts with one reference owned by its creator;
/// `autorelease` hands that reference to the pool, which drops it at the end of the frame.
/// Copying is meaningless for identity objects and is deleted.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    /// Drops one reference; the object deletes itself when none is left.
    void release();
    /// Schedules one `release` for the next pool drain. Returns this for chaining.
    Ref* autorelease();
    unsigned referenceCount() const { return m_references; }

protected:
    Ref() = default;

private:
    unsigned m_references = 1;
};

/// Allocates a T, runs `init(args...)` and autoreleases it. A failed init deletes the object
/// and yields nullptr, so factories never hand out half-built objects.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace eng
