/*
 * Keeps a list of named callbacks and calls them only when read or value asks for a figure.
 * Lookups walk the list, and add keeps the names unique.
 */
#include "engine/base/StatCounters.h"

#include <algorithm>

namespace eng {

StatCounters& StatCounters::shared() {
    static StatCounters counters;
    return counters;
}

void StatCounters::add(const std::string& name, Reader reader) {
    const auto found = std::find_if(m_readers.begin(), m_readers.end(),
                                    [&name](const auto& entry) { return entry.first == name; });
    if (found != m_readers.end()) {
        // Replacing in place keeps the figure's position in what read returns.
        found->second = std::move(reader);
    } else {
        m_readers.emplace_back(name, std::move(reader));
    }
}

std::vector<std::pair<std::string, long>> StatCounters::read() const {
    std::vector<std::pair<std::string, long>> figures;
    figures.reserve(m_readers.size());
    for (const auto& [name, reader] : m_readers) figures.emplace_back(name, reader ? reader() : 0);
    return figures;
}

long StatCounters::value(const std::string& name) const {
    for (const auto& [kept, reader] : m_readers) {
        // An empty reader gives 0, which keeps it apart from the -1 of an unknown name.
        if (kept == name) return reader ? reader() : 0;
    }
    return -1;
}

}  // namespace eng
