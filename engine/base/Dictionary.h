#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace eng {

class Array;
class String;

/// String-keyed map of reference-counted objects, keeping keys in insertion order
/// (property lists are read into it in file order). It retains what it holds.
class Dictionary : public Ref {
public:
    static Dictionary* create();

    std::size_t count() const { return m_entries.size(); }
    /// nullptr when absent.
    Ref* objectForKey(const std::string& key) const;
    template <class T>
    T* objectForKeyAs(const std::string& key) const { return dynamic_cast<T*>(objectForKey(key)); }
    Dictionary* dictionaryForKey(const std::string& key) const;
    Array* arrayForKey(const std::string& key) const;
    /// The text stored under the key; empty when absent or not text.
    std::string stringForKey(const std::string& key) const;
    /// atoi / atof of `stringForKey`: 0 when absent.
    int intForKey(const std::string& key) const;
    float floatForKey(const std::string& key) const;

    /// Replaces an existing value in place (the key keeps its position).
    void setObject(Ref* object, const std::string& key);
    void setString(const std::string& text, const std::string& key);
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    /// Keys in insertion order.
    std::vector<std::string> allKeys() const;

    bool init() { return true; }

private:
    struct Entry {
        std::string key;
        RefPtr<Ref> value;
    };
    std::vector<Entry> m_entries;
    std::unordered_map<std::string, std::size_t> m_index;
};

}  // namespace eng
