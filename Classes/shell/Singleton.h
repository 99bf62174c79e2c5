#pragma once
#include <algorithm>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace singleton_detail {

using Purge = void (*)();

// The purge of every live singleton, in the order they were built.
inline std::vector<Purge>& livePurges() {
    static std::vector<Purge> purges;
    return purges;
}

template <class T, class = void>
struct HasInit : std::false_type {};
template <class T>
struct HasInit<T, std::void_t<decltype(std::declval<T&>().init())>> : std::true_type {};

}  // namespace singleton_detail

/// The base of every service object the game makes on first use and keeps for the life of the
/// process: derive `class X : public Singleton<X>` and befriend `Singleton<X>` when the
/// constructor is private. The instance is published before its public `init()` (when X has
/// one) runs, so that what init builds may already reach it. A reference-counted X is released by `purge`,
/// any other deleted. Main thread only; the game itself never purges.
template <class T>
class Singleton {
public:
    /// The instance, made on the first call.
    static T* getInstance() {
        if (!s_instance) {
            s_instance = new T();
            if constexpr (singleton_detail::HasInit<T>::value) s_instance->init();
            // Listed once built: singletons its init made are listed before it and outlive it.
            singleton_detail::livePurges().push_back(&Singleton::purge);
        }
        return s_instance;
    }

    /// The instance if one has been made, else null; never makes one.
    static T* instanceIfMade() { return s_instance; }

    /// Destroys the instance; the next `getInstance` makes a new one. Nothing when none exists.
    static void purge() {
        T* instance = s_instance;
        if (!instance) return;
        s_instance = nullptr;
        auto& purges = singleton_detail::livePurges();
        purges.erase(std::remove(purges.begin(), purges.end(), &Singleton::purge), purges.end());
        if constexpr (std::is_base_of_v<eng::Ref, T>) instance->release();
        else delete instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* s_instance = nullptr;
};

/// Purges every singleton made so far, the latest first (it may lean on the earlier ones): the
/// process looks freshly started to the next caller. For tests.
inline void purgeEverySingleton() {
    auto& purges = singleton_detail::livePurges();
    while (!purges.empty()) purges.back()();
}
