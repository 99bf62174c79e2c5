#pragma once
#include <string>
#include <vector>

/// What a "collactor" object of a level map becomes, by its name.
struct PropKind {
    const char* name;
    /// Sprite frame of the picture (the first frame of its animation).
    const char* image;
    /// Identity and record kind: 100 prop, 101 wall.
    int kind;
    /// Name of its identity record; empty where the prop has none.
    const char* recordName;
    /// Animation that plays once when it is built; empty for a still prop.
    const char* animation;
};

/// Every prop a level map may hold, in the order the level editor lists them.
const std::vector<PropKind>& propKinds();
/// The prop of that map-object name, or null for a name no prop has.
const PropKind* propKindNamed(const std::string& name);
