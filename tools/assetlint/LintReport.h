#pragma once
#include <cstdio>
#include <set>
#include <string>
#include <vector>

/// The problems found, one line each, in the order found; the same line twice counts once
/// (a sheet named by the manifest and by its pack is checked twice).
class LintReport {
public:
    /// "problem: name", or "problem: name (detail)" when a detail is given.
    void add(const std::string& problem, const std::string& name, const std::string& detail = std::string());

    const std::vector<std::string>& lines() const { return m_lines; }
    bool empty() const { return m_lines.empty(); }
    /// Every line, then the summary line.
    void print(std::FILE* out, std::size_t namesChecked) const;

private:
    std::vector<std::string> m_lines;
    std::set<std::string> m_seen;
};
