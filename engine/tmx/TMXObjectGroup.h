#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace eng {

class Array;
class Dictionary;
class String;

/// A named group of map objects. Each object is a Dictionary of String values, in file order:
///   "name", "type"            as written (empty when absent);
///   "x", "y"                  map points, origin at the bottom-left of the map, y up;
///   "width", "height"         points ("0" for points and for objects without a size);
///   "gid"                     tile objects only (flip bits removed);
///   "points"                  polygons and polylines: "x,y x,y ..." relative to ("x", "y"), y up;
///   then every custom property of the object under its own name (a property that reuses one
///   of the names above is ignored: the position keys always mean the same thing).
/// ("x", "y") is the bottom-left corner of the object's rectangle for rectangles, ellipses,
/// text and tile objects, the point itself for points, and the origin of the outline for
/// polygons and polylines. The group's own offset is already added in. The editor's turn of an
/// object is not reported: levels use a custom property "rotation" of their own.
class TMXObjectGroup : public Ref {
public:
    static TMXObjectGroup* create(const std::string& name);

    const std::string& getGroupName() const { return m_name; }
    /// Every object, in file order; never null.
    Array* getObjects() const { return m_objects.get(); }
    /// The first object whose "name" is `name`, or null.
    Dictionary* objectNamed(const std::string& name) const;
    /// The group's custom properties; never null.
    Dictionary* getProperties() const { return m_properties.get(); }
    /// Null when the group has no such property.
    String* propertyNamed(const std::string& name) const;

    bool init(const std::string& name);

private:
    TMXObjectGroup() = default;
    template <class T, class... Args>
    friend T* createAutoreleased(Args&&... args);

    std::string m_name;
    RefPtr<Array> m_objects;
    RefPtr<Dictionary> m_properties;
};

}  // namespace eng
