/*
 * Collects the findings as finished text lines and prints them with a summary, which reads
 * differently when nothing was found.
 */
#include "tools/assetlint/LintReport.h"

void LintReport::add(const std::string& problem, const std::string& name, const std::string& detail) {
    std::string line = problem + ": " + name;
    if (!detail.empty()) line += " (" + detail + ")";
    // The set only answers whether a line is new, while the vector keeps the order found. Lines
    // that differ in their detail alone are both kept.
    if (m_seen.insert(line).second) m_lines.push_back(line);
}

void LintReport::print(std::FILE* out, std::size_t namesChecked) const {
    for (const std::string& line : m_lines) std::fprintf(out, "%s\n", line.c_str());
    if (m_lines.empty()) {
        std::fprintf(out, "vorn-lint: all %zu names of the manifest are there\n", namesChecked);
    } else {
        std::fprintf(out, "vorn-lint: %zu problem%s (%zu names of the manifest checked)\n", m_lines.size(),
                     m_lines.size() == 1 ? "" : "s", namesChecked);
    }
}
