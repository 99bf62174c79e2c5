#pragma once
#include <vector>

namespace eng {

class Ref;

/// Holds the references handed over by `Ref::autorelease` until `drain`, which the director
/// calls once per frame. Objects nobody retained in the meantime die there.
class AutoreleasePool {
public:
    static AutoreleasePool& shared();

    void add(Ref* object);
    /// Releases every pending reference; objects autoreleased during the drain wait for the next one.
    void drain();
    bool contains(const Ref* object) const;
    std::size_t size() const { return m_pending.size(); }

private:
    std::vector<Ref*> m_pending;
};

}  // namespace eng
