#pragma once

/// Statistics of one finished level, judged against its missions. Each field is named by the
/// mission key in its comment.
struct Gaming_Info {
    int killEnemy = 0;            // "kill_enemy"
    int bullet = 0;               // "bullet": shots fired
    int killGift = 0;             // "kill_gift"
    int destoryWall = 0;          // "destory_wall"
    int useDapang = 0;            // "use_dapang": switches to the dapang stone
    int useTool = 0;              // "use_tool"
    bool isClearAllGear = false;  // "clear_all_gear": every collector object broken
    int killGear = 0;             // "kill_gear"
    int killBird = 0;             // "kill_bird"
    int getDiamond = 0;           // "get_diamond"
    int killModi = 0;             // "kill_modi": ink blots wiped
    bool vornFullBlood = false;   // "vornfullblood"
    int killPlane = 0;            // "kill_plane"
    int killOneFlyBullet = 0;     // "kill_one_fly_bullet": enemy bullets shot down
};
