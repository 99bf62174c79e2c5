#pragma once
#include <algorithm>
#include <typeinfo>
#include <utility>
#include <vector>

namespace eng {

/// `dynamic_cast<T*>(object)`, remembering per dynamic type whether the cast succeeds. Searches
/// that test every node of a tree each frame pay a few pointer comparisons for a type they have
/// seen instead of a walk through the class hierarchy with name comparisons. Main thread only.
template <class T, class Base>
T* knownCast(Base* object) {
    if (!object) return nullptr;
    // A handful of types per search, seen in runs of siblings of one type (tiles, enemies): the
    // last type answers first. A type seen under two type_info objects only takes two rows.
    static std::vector<std::pair<const std::type_info*, bool>> verdicts;
    static std::pair<const std::type_info*, bool> last{nullptr, false};
    const std::type_info* type = &typeid(*object);
    if (type != last.first) {
        auto known = std::find_if(verdicts.begin(), verdicts.end(), [type](const auto& row) { return row.first == type; });
        if (known == verdicts.end()) known = verdicts.emplace(verdicts.end(), type, dynamic_cast<T*>(object) != nullptr);
        last = *known;
    }
    return last.second ? dynamic_cast<T*>(object) : nullptr;
}

}  // namespace eng
