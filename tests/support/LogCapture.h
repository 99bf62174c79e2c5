#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace vorn::test {

/// Collects the engine's log lines while it lives, so a test can check what bad input reported;
/// nothing reaches stderr meanwhile. Captures nest: the innermost one collects, and the one
/// around it takes over again when it goes away. The log level it found comes back with it.
class LogCapture {
public:
    LogCapture() : m_outer(s_active), m_levelBefore(eng::getLogLevel()) {
        s_active = this;
        eng::setLogSink(&record);
    }
    ~LogCapture() {
        s_active = m_outer;
        if (!m_outer) eng::setLogSink(nullptr);
        eng::setLogLevel(m_levelBefore);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    /// Lets info lines through as well as warnings, as a verbose run does.
    void includeInfo() { eng::setLogLevel(eng::LogLevel::Info); }
    /// Forgets what was captured so far, to look only at what a later step logs.
    void clear() { m_lines.clear(); }
    long countContaining(const std::string& text) const {
        return std::count_if(m_lines.begin(), m_lines.end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    bool anyContaining(const std::string& text) const { return countContaining(text) > 0; }
    /// Every captured line, one per line of text, for failure messages.
    std::string text() const {
        std::string all;
        for (const std::string& line : m_lines) all += line + "\n";
        return all;
    }

private:
    static void record(const std::string& line) { s_active->m_lines.push_back(line); }

    static inline LogCapture* s_active = nullptr;
    LogCapture* m_outer;
    eng::LogLevel m_levelBefore;
    std::vector<std::string> m_lines;
};

}  // namespace vorn::test
