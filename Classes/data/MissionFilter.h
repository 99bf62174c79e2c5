#pragma once
#include <string>

struct Gaming_Info;
struct Mission_Data;

/// Judges missions against the statistics of a finished level. Created on first use.
class MissionFilter {
public:
    static MissionFilter* sharedFilter();
    static void purge();

    /// "less": value <= threshold; "equal" and "more": value >= threshold; otherwise false.
    bool judge(int threshold, const std::string& comparison, int value) const;
    /// Whether the level's statistics fulfil the mission. "clear_all_gear" and "vornfullblood"
    /// answer their flag directly; other keys compare their count with the whole number of
    /// `winNum`; an unknown key is never fulfilled.
    bool filterMission(const Gaming_Info& info, const Mission_Data& mission) const;

private:
    MissionFilter() = default;
    static MissionFilter* i;
};
