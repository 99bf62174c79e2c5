#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/core/Node.h"

namespace eng {
class TMXTiledMap;
}

/// A rectangular portal of the level map (map points). A door with a next door moves an enemy
/// that reaches it to the centre of the next door's box; the enemy shows the door animations.
class Door : public eng::Node {
public:
    /// A door over `box` of `map` (not owned), added to the map as a child; autoreleased.
    static Door* createWithMap(eng::TMXTiledMap* map, const eng::Rect& box);

    virtual eng::TMXTiledMap* getMap() const { return m_map; }
    virtual void setMap(eng::TMXTiledMap* map) { m_map = map; }
    virtual eng::Rect getBox() const { return m_box; }
    virtual void setBox(const eng::Rect& box) { m_box = box; }
    virtual std::string getName() const { return m_name; }
    virtual void setName(const std::string& name) { m_name = name; }
    /// The linked exit door; null for a door that is no portal.
    virtual Door* getNextDoor() const { return m_nextDoor; }
    virtual void setNextDoor(Door* next) { m_nextDoor = next; }
    /// Name of the door this one leads to; "null" or empty for none.
    virtual std::string getNextName() const { return m_nextName; }
    virtual void setNextName(const std::string& name) { m_nextName = name; }

    using eng::Node::init;
    bool init(eng::TMXTiledMap* map, const eng::Rect& box);

protected:
    Door() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    eng::Rect m_box;
    std::string m_name;
    std::string m_nextName;
    eng::TMXTiledMap* m_map = nullptr;
    Door* m_nextDoor = nullptr;
};
