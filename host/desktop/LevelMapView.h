#pragma once
#include <string>

#include "engine/core/Node.h"

/// A level map as the gallery shows it: its tiles, and over them what the level will place
/// there: each road drawn along the way enemies walk it (door jumps included), the doors, the
/// star, road arrows, the Vorn with its heart, the slingshot, props, wires and crystals. Node
/// space is the map's (points, origin bottom-left); the content size is the map's.
class LevelMapView : public eng::Node {
public:
    /// Null when the map does not load. `wavePath` is the level's wave script; empty for none.
    static LevelMapView* create(const std::string& mapName, const std::string& wavePath);
    bool init(const std::string& mapName, const std::string& wavePath);
    using Node::init;

    /// One line: roads, door pairs, waves, enemies and props of the level.
    const std::string& summary() const { return m_summary; }

protected:
    LevelMapView() = default;
    template <class T, class... Args>
    friend T* eng::createAutoreleased(Args&&... args);

private:
    std::string m_summary;
};
