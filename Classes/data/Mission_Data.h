#pragma once
#include <string>

/// How `MissionManager::finish_missions` updates the done missions of a list.
enum Mission_Update_Type {
    /// Acknowledge: isAlreadyFinished = 'true'.
    MISSION_UPDATE_FINISHED = 0,
    /// Mark done: isDone = 'true'.
    MISSION_UPDATE_DONE = 1,
};

/// One row of the mission table.
struct Mission_Data {
    /// Mission number within its level; the same number is the same kind of mission everywhere.
    int id = 0;
    std::string content;
    /// "less", "equal" (at least) or "more".
    std::string winCondition;
    int bidx = 0;
    int sidx = 0;
    /// The statistic judged, a key of `Gaming_Info`.
    std::string winType;
    /// Threshold as decimal text.
    std::string winNum;
    int rewardPoint = 0;
    bool isDone = false;
    bool isAlreadyFinished = false;
};
