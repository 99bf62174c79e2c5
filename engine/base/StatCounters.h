#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace eng {

/// Named figures that whoever owns them lets others read (the profiler overlay, tests): the
/// engine's own counts and whatever the game adds, such as its physics bodies. A reader is asked
/// only when a figure is wanted, so keeping one costs nothing.
class StatCounters {
public:
    using Reader = std::function<long()>;

    static StatCounters& shared();

    /// Adds the figure under `name`, or replaces the reader already there (so adding twice is harmless).
    void add(const std::string& name, Reader reader);
    /// The figures in the order they were first added.
    std::vector<std::pair<std::string, long>> read() const;
    /// The figure under `name`; -1 when nothing is kept under it.
    long value(const std::string& name) const;

private:
    StatCounters() = default;

    std::vector<std::pair<std::string, Reader>> m_readers;
};

}  // namespace eng
