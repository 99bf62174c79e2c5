#pragma once

/// A service object made on first use and kept for the life of the process.
/// T needs a default constructor reachable from here (make Singleton<T> a friend).
template <class T>
class Singleton {
public:
    static T* getInstance() {
        static T* instance = new T();
        return instance;
    }
};
