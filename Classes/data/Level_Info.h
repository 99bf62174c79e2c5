#pragma once
#include <string>

/// Identity of one level: where its map and wave script are, and its numbers.
struct Level_Info {
    std::string mapPath;
    std::string wavePath;
    /// Level number inside the chapter, from 1.
    int levelIdx = 0;
    /// Chapter number, from 1.
    int chapterIdx = 0;
};
