#pragma once
#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class Dictionary;
}

/// One object of a level map's object group, read the way every loader of the level reads it:
/// the rectangle in map points (origin bottom-left) and the object's own properties as text.
/// A property that should be a whole number but has no leading digits is reported once, naming
/// the map and the object, counted as a missing asset, and reads 0.
class MapObject {
public:
    /// `object` (not owned) must outlive the reader; `mapFile` names the map in reports.
    MapObject(const eng::Dictionary& object, const std::string& mapFile);

    std::string name() const;
    eng::Rect rect() const;
    /// The centre of `rect()`: where every loader places the object.
    eng::Point centre() const;
    std::string text(const std::string& key) const;
    /// Leading-digits conversion; a missing property reads 0.
    int wholeNumber(const std::string& key) const;
    /// False when missing, empty, "0" or "false"; true for anything else.
    bool flag(const std::string& key) const;
    /// "name at (x, y)", for log lines about this object.
    std::string describe() const;

private:
    const eng::Dictionary& m_object;
    const std::string& m_mapFile;
};
