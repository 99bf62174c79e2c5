#pragma once
#include <string>
#include <vector>

/// One name of the asset manifest.
struct ManifestEntry {
    enum class Kind {
        File,       // an asset file, named as the game names it ("sfx/hit.mp3")
        Frame,      // "frame:NAME": a sprite frame some loaded sheet must hold
        Animation,  // "anim:NAME": an animation some animation pack must define
        Widget,     // "widget:LAYOUT:NAME": the JSON layout LAYOUT holds a widget named NAME
        Font,       // "font:FILE:CELLWIDTH:CELLHEIGHT:FIRSTCHAR[:LASTCHAR]": a character-map font
        Table,      // "table:FILE:KEY,KEY" or "table:FILE:*:KEY,KEY": a property-list table's keys
    };
    Kind kind = Kind::File;
    std::string name;
    std::string group;  // the text of the last '#' line above it: which part of the game uses it
    int line = 0;
};

/// The list of every asset name the game asks for: one name a line, '#' lines start a group
/// (the first comment block is the file's preamble), blank lines are ignored, and the prefixes
/// "frame:", "anim:", "widget:", "font:" and "table:" mark frame, animation, layout-widget, font
/// and table names (the name is the rest of the line after the prefix).
class Manifest {
public:
    /// Reads the file; false with `error` set when it cannot be read.
    bool read(const std::string& path, std::string& error);
    /// Parses manifest text (for callers that hold it already).
    void parse(const std::string& text);

    const std::vector<ManifestEntry>& entries() const { return m_entries; }
    /// The names of the kind, in file order.
    std::vector<std::string> namesOf(ManifestEntry::Kind kind) const;
    /// Plain file names ending with the extension (".png"), in file order.
    std::vector<std::string> filesWithExtension(const std::string& extension) const;
    /// Every layout named, as a plain ".json" file or by its widgets, once each in file order.
    std::vector<std::string> layouts() const;

private:
    std::vector<ManifestEntry> m_entries;
};
