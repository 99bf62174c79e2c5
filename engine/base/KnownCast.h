#pragma once
#include <algorithm>
#include <cstddef>
#include <typeinfo>
#include <vector>

namespace eng {

/// `dynamic_cast<T*>(object)`, remembering per dynamic type whether the cast succeeds and where
/// the `T` lies in the whole object. Searches that test every node of a tree each frame, and the
/// actions that start on a node again each turn of a loop, pay a few pointer comparisons for a
/// type they have seen instead of a walk through the class hierarchy with name comparisons.
/// Main thread only.
template <class T, class Base>
T* knownCast(Base* object) {
    if (!object) return nullptr;
    // Within one dynamic type the `T` part always lies at the same distance from the start of
    // the whole object, however the classes are derived.
    struct Verdict {
        const std::type_info* type = nullptr;
        bool casts = false;
        std::ptrdiff_t offset = 0;
    };
    // A handful of types per search, seen in runs of siblings of one type (tiles, enemies): the
    // last type answers first. A type seen under two type_info objects only takes two rows.
    static std::vector<Verdict> verdicts;
    static Verdict last;
    const std::type_info* type = &typeid(*object);
    const char* whole = static_cast<const char*>(dynamic_cast<const void*>(object));
    if (type != last.type) {
        auto known = std::find_if(verdicts.begin(), verdicts.end(), [type](const Verdict& row) { return row.type == type; });
        if (known == verdicts.end()) {
            T* cast = dynamic_cast<T*>(object);
            const std::ptrdiff_t offset = cast ? reinterpret_cast<const char*>(cast) - whole : 0;
            known = verdicts.insert(verdicts.end(), Verdict{type, cast != nullptr, offset});
        }
        last = *known;
    }
    if (!last.casts) return nullptr;
    return static_cast<T*>(const_cast<void*>(static_cast<const void*>(whole + last.offset)));
}

}  // namespace eng
