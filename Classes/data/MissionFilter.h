#pragma once
#include <string>

#include "Classes/shell/Singleton.h"

struct Gaming_Info;
struct Mission_Data;

/// Judges missions against the statistics of a finished level. Created on first use.
class MissionFilter : public Singleton<MissionFilter> {
public:
    static MissionFilter* sharedFilter() { return getInstance(); }

    /// "less": value <= threshold; "equal" and "more": value >= threshold; otherwise false.
    bool judge(int threshold, const std::string& comparison, int value) const;
    /// Whether the level's statistics fulfil the mission. "clear_all_gear" and "vornfullblood"
    /// answer their flag directly; other keys compare their count with the whole number of
    /// `winNum`; an unknown key is never fulfilled.
    bool filterMission(const Gaming_Info& info, const Mission_Data& mission) const;

private:
    friend class Singleton<MissionFilter>;
    MissionFilter() = default;
};
