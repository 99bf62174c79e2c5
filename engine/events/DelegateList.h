#pragma once
#include <algorithm>
#include <vector>

namespace eng {

/// An ordered set of delegates that are not owned, safe to change while it is being walked:
/// `forEach` walks a copy and skips a delegate removed meanwhile; one added meanwhile waits
/// for the next walk.
template <class Delegate>
class DelegateList {
public:
    void add(Delegate* delegate) {
        if (delegate && !contains(delegate)) m_delegates.push_back(delegate);
    }
    void remove(Delegate* delegate) {
        m_delegates.erase(std::remove(m_delegates.begin(), m_delegates.end(), delegate), m_delegates.end());
    }
    void clear() { m_delegates.clear(); }
    bool contains(const Delegate* delegate) const {
        return std::find(m_delegates.begin(), m_delegates.end(), delegate) != m_delegates.end();
    }

    template <class Call>
    void forEach(Call call) const {
        const std::vector<Delegate*> snapshot = m_delegates;
        for (Delegate* delegate : snapshot) {
            if (contains(delegate)) call(*delegate);
        }
    }

private:
    std::vector<Delegate*> m_delegates;
};

}  // namespace eng
