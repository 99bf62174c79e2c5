#pragma once

/// The levels' fast-forward. At ×2 the host steps the whole game twice for every frame it shows
/// (world, enemies, timers, animations, the slingshot's own clock), so a fast run plays the same
/// rules step for step as a slow one and only shows half the pictures; input still arrives every
/// shown frame. Menus always run at ×1. The choice is kept in the save.
class GameSpeed {
public:
    /// Whether the save asks for ×2 in levels.
    static bool isFast();
    /// Stores the choice (written and flushed at once).
    static void setFast(bool fast);
    /// Game steps for the next shown frame: 2 while a level scene is up and ×2 is chosen, else 1.
    static int stepsPerFrame();
};
