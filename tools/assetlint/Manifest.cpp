/*
 * Turns the manifest's text into a list of entries and answers queries over it. Reading a file
 * only fetches the text and hands it to parse, which replaces the entries held before. The queries
 * walk that list afresh on each call and return copies in file order, so they give nothing until a
 * manifest was parsed.
 */
#include "tools/assetlint/Manifest.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Carriage returns count as blanks here, so a manifest with Windows line ends gives the same
// names.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    // The size test must come first: for a shorter text the subtraction would wrap round and
    // compare would throw.
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

struct Prefix {
    const char* text;
    ManifestEntry::Kind kind;
};
constexpr Prefix kPrefixes[] = {
    {"frame:", ManifestEntry::Kind::Frame},
    {"anim:", ManifestEntry::Kind::Animation},
    {"widget:", ManifestEntry::Kind::Widget},
    {"font:", ManifestEntry::Kind::Font},
    {"table:", ManifestEntry::Kind::Table},
};

}  // namespace

bool Manifest::read(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        // Returning before parse leaves the entries of an earlier read as they were.
        error = "cannot read the manifest " + path;
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    parse(text.str());
    return true;
}

void Manifest::parse(const std::string& text) {
    m_entries.clear();
    std::istringstream lines(text);
    std::string line;
    std::string group;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and '#' lines are counted too, so an entry's number is its real line in the file.
        ++number;
        line = trimmed(line);
        if (line.empty()) continue;
        if (line[0] == '#') {
            // Each '#' line replaces the group, so of a block of several only the last names the
            // entries below; a bare '#' gives them an empty group.
            group = trimmed(line.substr(1));
            continue;
        }
        ManifestEntry entry;
        entry.name = line;
        entry.group = group;
        entry.line = number;
        // The prefix is matched against the whole line, not the shortened name, so at most one
        // applies: "frame:anim:x" is a frame named "anim:x". A line that matches none stays a
        // plain file.
        for (const Prefix& prefix : kPrefixes) {
            if (startsWith(line, prefix.text)) {
                entry.kind = prefix.kind;
                entry.name = trimmed(line.substr(std::char_traits<char>::length(prefix.text)));
            }
        }
        m_entries.push_back(entry);
    }
}

std::vector<std::string> Manifest::namesOf(ManifestEntry::Kind kind) const {
    std::vector<std::string> names;
    for (const ManifestEntry& entry : m_entries)
        if (entry.kind == kind) names.push_back(entry.name);
    return names;
}

std::vector<std::string> Manifest::filesWithExtension(const std::string& extension) const {
    std::vector<std::string> names;
    for (const ManifestEntry& entry : m_entries)
        if (entry.kind == ManifestEntry::Kind::File && endsWith(entry.name, extension)) names.push_back(entry.name);
    return names;
}

std::vector<std::string> Manifest::layouts() const {
    std::vector<std::string> found;
    auto add = [&found](const std::string& layout) {
        if (std::find(found.begin(), found.end(), layout) == found.end()) found.push_back(layout);
    };
    for (const ManifestEntry& entry : m_entries) {
        if (entry.kind == ManifestEntry::Kind::File && endsWith(entry.name, ".json")) add(entry.name);
        const std::size_t colon = entry.name.rfind(':');
        // The last colon separates layout from widget: "ui/shop.json:buy" gives "ui/shop.json". A
        // widget name without a colon adds no layout.
        if (entry.kind == ManifestEntry::Kind::Widget && colon != std::string::npos) add(entry.name.substr(0, colon));
    }
    return found;
}
