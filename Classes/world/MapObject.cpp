/*
 * Gives typed access to one object of a level map: its place, and its properties as text, whole
 * number or yes/no. The number and the flag are both read from the raw text, and a number that
 * cannot be read is reported with the object's name, centre and map file.
 */
#include "Classes/world/MapObject.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"

namespace {

// Whether atoi would read digits from `text`: optional blanks, an optional sign, then a digit.
bool hasLeadingDigits(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Only the first character after the sign counts: "12px" passes, "- 5" does not. The cast
    // matters because isdigit is undefined for negative char values.
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

}  // namespace

MapObject::MapObject(const eng::Dictionary& object, const std::string& mapFile) : m_object(object), m_mapFile(mapFile) {}

std::string MapObject::name() const { return m_object.stringForKey("name"); }

eng::Rect MapObject::rect() const {
    return eng::Rect(m_object.floatForKey("x"), m_object.floatForKey("y"), m_object.floatForKey("width"),
                     m_object.floatForKey("height"));
}

eng::Point MapObject::centre() const {
    const eng::Rect box = rect();
    return eng::Point(box.midX(), box.midY());
}

std::string MapObject::text(const std::string& key) const { return m_object.stringForKey(key); }

int MapObject::wholeNumber(const std::string& key) const {
    const std::string value = text(key);
    // Empty text quietly becomes 0, while "abc" is reported and then becomes 0 as well.
    if (!value.empty() && !hasLeadingDigits(value)) {
        eng::reportMissingAsset("whole number in a level map object",
                                m_mapFile + " (" + describe() + ", " + key + " = \"" + value + "\")");
    }
    return std::atoi(value.c_str());
}

bool MapObject::flag(const std::string& key) const {
    // The comparison is exact, so "False" and "00" both count as set.
    const std::string value = text(key);
    return !value.empty() && value != "0" && value != "false";
}

std::string MapObject::describe() const {
    const eng::Point at = centre();
    char where[64];
    std::snprintf(where, sizeof where, " at (%g, %g)", at.x, at.y);
    return name() + where;
}
