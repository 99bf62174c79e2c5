/*
 * Stores entries in a vector in insertion order, beside a hash map from each key to its vector
 * position. Every change must keep the two in step. The typed getters go through objectForKey and
 * a dynamic_cast, so a value of another type reads as absent, and numbers are parsed from the
 * stored text on each call.
 */
#include "engine/base/Dictionary.h"

#include <cstdlib>

#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace eng {

Dictionary* Dictionary::create() { return createAutoreleased<Dictionary>(); }

Ref* Dictionary::objectForKey(const std::string& key) const {
    const auto found = m_index.find(key);
    return found == m_index.end() ? nullptr : m_entries[found->second].value.get();
}

Dictionary* Dictionary::dictionaryForKey(const std::string& key) const { return objectForKeyAs<Dictionary>(key); }

Array* Dictionary::arrayForKey(const std::string& key) const { return objectForKeyAs<Array>(key); }

std::string Dictionary::stringForKey(const std::string& key) const {
    const String* text = objectForKeyAs<String>(key);
    return text ? text->value() : std::string();
}

int Dictionary::intForKey(const std::string& key) const { return String::intOf(stringForKey(key)); }

float Dictionary::floatForKey(const std::string& key) const {
    return static_cast<float>(std::atof(stringForKey(key).c_str()));
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    // Null is never stored, so a nullptr from objectForKey can only mean that the key is absent.
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    const auto found = m_index.find(key);
    if (found != m_index.end()) {
        m_entries[found->second].value = object;
        return;
    }
    // The size before the push is the position the new entry is about to take, so the index is
    // written first.
    m_index.emplace(key, m_entries.size());
    m_entries.push_back(Entry{key, RefPtr<Ref>(object)});
}

void Dictionary::setString(const std::string& text, const std::string& key) { setObject(String::create(text), key); }

void Dictionary::removeObjectForKey(const std::string& key) {
    const auto found = m_index.find(key);
    if (found == m_index.end()) return;
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(found->second));
    // Erasing shifts the later entries down, so their indexed positions are stale: with keys a, b,
    // c, removing a moves b from 1 to 0 and c from 2 to 1.
    m_index.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i) m_index.emplace(m_entries[i].key, i);
}

void Dictionary::removeAllObjects() {
    m_entries.clear();
    m_index.clear();
}

std::vector<std::string> Dictionary::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_entries.size());
    for (const auto& entry : m_entries) keys.push_back(entry.key);
    return keys;
}

}  // namespace eng
