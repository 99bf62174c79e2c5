#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace vorn::test {

/// Collects the engine's log lines while it lives, so a test can check what bad input reported.
class LogCapture {
public:
    LogCapture() {
        lines().clear();
        eng::setLogSink(&record);
    }
    ~LogCapture() { eng::setLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& captured() const { return lines(); }
    long countContaining(const std::string& text) const {
        return std::count_if(lines().begin(), lines().end(),
                             [&text](const std::string& line) { return line.find(text) != std::string::npos; });
    }

private:
    static std::vector<std::string>& lines() {
        static std::vector<std::string> collected;
        return collected;
    }
    static void record(const std::string& line) { lines().push_back(line); }
};

}  // namespace vorn::test
