/*
 * Decides whether a level's statistics fulfil a mission. The two yes-or-no missions are answered
 * first, straight from their flags, so their comparison and threshold play no part. For the others
 * the win type is looked up in a table that maps each key to a counter field, and that counter is
 * judged against the threshold.
 */
#include "Classes/data/MissionFilter.h"

#include <cstdlib>

#include "Classes/data/Gaming_Info.h"
#include "Classes/data/Mission_Data.h"

namespace {

struct CountedStatistic {
    const char* key;
    int Gaming_Info::*field;
};

// A counted mission key needs a row here, otherwise filterMission answers false for it.
constexpr CountedStatistic kCounts[] = {
    {"kill_enemy", &Gaming_Info::killEnemy},
    {"bullet", &Gaming_Info::bullet},
    {"kill_gift", &Gaming_Info::killGift},
    {"destory_wall", &Gaming_Info::destoryWall},
    {"use_dapang", &Gaming_Info::useDapang},
    {"use_tool", &Gaming_Info::useTool},
    {"kill_gear", &Gaming_Info::killGear},
    {"kill_bird", &Gaming_Info::killBird},
    {"get_diamond", &Gaming_Info::getDiamond},
    {"kill_modi", &Gaming_Info::killModi},
    {"kill_plane", &Gaming_Info::killPlane},
    {"kill_one_fly_bullet", &Gaming_Info::killOneFlyBullet},
};

}  // namespace

bool MissionFilter::judge(int threshold, const std::string& comparison, int value) const {
    if (comparison == "less") return value <= threshold;
    // "equal" has always meant "at least" in the mission table.
    if (comparison == "equal" || comparison == "more") return value >= threshold;
    return false;
}

bool MissionFilter::filterMission(const Gaming_Info& info, const Mission_Data& mission) const {
    if (mission.winType == "clear_all_gear") return info.isClearAllGear;
    if (mission.winType == "vornfullblood") return info.vornFullBlood;
    // Text that does not start with a number gives 0, which "more" and "equal" meet with a count
    // of 0.
    const int threshold = std::atoi(mission.winNum.c_str());
    for (const CountedStatistic& statistic : kCounts)
        if (mission.winType == statistic.key) return judge(threshold, mission.winCondition, info.*statistic.field);
    return false;
}
