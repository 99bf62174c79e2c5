#pragma once
#include <string>

#include "Classes/data/ENTIY_DATA.h"

class MapObject;

/// What one object name of a level map's "collactor" group becomes.
struct PropRow {
    const char* mapName;
    /// Sprite frame of the picture (the first frame of its animation, if any).
    const char* image;
    /// Both the record's kind and the identity kind: 100 prop, 101 wall.
    int kind;
    /// Identity name the mission counters look for; empty for none.
    const char* recordName;
    /// The thunder cloud: a flying entity with its own animation instead of a wall.
    bool isCloud;
};

/// The props, walls and cloud a level map may place, and the records their objects make.
class PropTable {
public:
    /// The row of `mapName`, or null for a name the level does not know.
    static const PropRow* find(const std::string& mapName);
    /// The record `object` hands its entity: its centre, life, gold, drops and, for a TNT, its
    /// blast; picture, kind and animation from `row`.
    static ENTIY_DATA recordFor(const MapObject& object, const PropRow& row);
    /// Award kind of a drop id: 1..12 give 2..13, anything else 0.
    static int awardTypeForDrop(int dropId);
};
